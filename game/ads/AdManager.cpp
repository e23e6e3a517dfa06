#include "ads/AdManager.h"

#include "flow/ScreenFlow.h"
#include "state/Database.h"

AdManager& AdManager::getInstance() {
    static AdManager manager;
    return manager;
}

void AdManager::onAdClosed() {
    switch (screen) {
        case kStartScreen: {
            Database& record = Database::getInstance();
            record.addLife();
            record.updateLifeAdTime();
            record.Write();
            resumeScreen(ChildName::kStart);
            break;
        }
        case kResultScreen:
            resumeScreen(ChildName::kResult);
            break;
        default:
            return;
    }
    removeScreen(ChildName::kWaiting);
}
