/*
 * Counts a batch into PlayerPrefs on construction and out once, as open_ lets only the first
 * Commit close its level.
 */
#include "engine/prefs/PrefsBatch.h"

#include "engine/prefs/PlayerPrefs.h"

namespace eng {

PrefsBatch::PrefsBatch() {
    PlayerPrefs::BeginBatch();
}

PrefsBatch::~PrefsBatch() {
    Commit();
}

bool PrefsBatch::Commit() {
    if (!open_) return PlayerPrefs::saved();
    open_ = false;
    return PlayerPrefs::EndBatch();
}

bool PrefsBatch::Open() {
    return PlayerPrefs::batchOpen();
}

}  // namespace eng
