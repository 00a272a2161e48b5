#pragma once
// Something that others may hold a weak claim on: events bind subscriptions to it, and
// object references check it before use.
#include <memory>

namespace Engine {

class Lifetime {
  public:
    Lifetime() : m_token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new life
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    std::weak_ptr<const void> Token() const { return m_token; }

  private:
    std::shared_ptr<const char> m_token;
};

}  // namespace Engine
