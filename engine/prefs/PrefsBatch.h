#pragma once

namespace eng {

// Groups PlayerPrefs changes that belong together (a payout, a level-up, a new profile) so that a kill can
// never leave half of them on disk. While a batch is open every change reads back at once but nothing is
// written; the end of the outermost batch writes the whole store in one temp/fsync/rename. A batch opened
// inside another joins the outer one and writes nothing itself.
//
// When that write fails, the error is logged once, every value stays in memory, PlayerPrefs::saved() is
// false, and the next change or PlayerPrefs::Save() writes the whole store again. Commit() tells the caller
// which happened; the destructor commits too, for the callers that have nothing to do about a failure.
class PrefsBatch {
  public:
    PrefsBatch();
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

    // Ends the batch now. True when the store is saved (or in memory). An inner batch answers true: its
    // changes are not written yet and the outermost batch will report.
    bool Commit();
    // True while any batch is open.
    static bool Open();

  private:
    bool open_ = true;
};

}  // namespace eng
