#pragma once

// The build switch that turns off every games-service call and every cloud save: set by a build made with
// MELLOW_OFFLINE or by a run with --offline. PlayGSMgr.isJenkins reads this one setting.
class PlayGSSwitch {
  public:
    static bool isJenkins();
};
