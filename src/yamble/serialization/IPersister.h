#pragma once
// A component that saves and restores one part of the game's state.
namespace Yamble::Serialization {

class IDataSerializer;
class GamePersisters;

class IPersister {
  public:
    virtual ~IPersister() = default;
    virtual void Save(IDataSerializer& serializer) = 0;
    virtual void Reset(IDataSerializer& serializer) = 0;
    virtual void Init(IDataSerializer& serializer) = 0;
    // Every persister is initialised before any starts, so others may be looked up here.
    virtual void StartPersister(GamePersisters& persisters) = 0;
};

// A persister tagged with the record type it keeps.
template <class T>
class IPersisterOf : public IPersister {
  public:
    using Record = T;
};

}  // namespace Yamble::Serialization
