#include "engine/cloud/StoreStatus.h"

namespace Engine {

const char* StoreStatusName(StoreStatus status) {
    switch (status) {
    case StoreStatus::Ok: return "Ok";
    case StoreStatus::NotFound: return "NotFound";
    case StoreStatus::Refused: return "Refused";
    case StoreStatus::Failed: return "Failed";
    }
    return "Failed";
}

} // namespace Engine
