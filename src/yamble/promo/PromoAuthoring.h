#pragma once
// The records of catalogue authoring: one app's catalogue being edited, the picture folders
// and the master list of promoted apps a catalogue is made from, and the upload service's
// answer. The game itself never uses them.
#include <optional>
#include <string>
#include <vector>

#include "yamble/promo/PromoModels.h"

namespace Yamble::Promo {

struct YPromoApp {
    std::string id;
    PromoAppModel model;
    int selectedGroup = -1;
};

struct YPromoImages {
    struct SubFolder {
        std::string type;
        std::vector<PromoImageModel> data;

        // A picture of the same id gets its version raised by 1 (false); else `im` is
        // appended (true).
        bool AddImage(const PromoImageModel& im);
    };

    std::vector<SubFolder> subFolders;
    int selectedSubfolder = -1;
    int selectedImg = -1;

    // Every picture of every folder, in order.
    std::vector<PromoImageModel> PromoModels() const;
};

struct YPromoLinks {
    std::vector<PromoModel> links;  // the master list of promoted apps
    int selectedLink = -1;
};

struct UploadResultData {
    std::string url;
};

struct UploadResult {
    std::string Key;
    bool success = false;
    std::string msg;
    std::optional<UploadResultData> data;

    std::optional<std::string> Url() const {
        return data ? std::optional<std::string>(data->url) : std::nullopt;
    }
};

}  // namespace Yamble::Promo
