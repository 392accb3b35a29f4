#pragma once

#include "engine/Routine.h"
#include "engine/Single.h"

#include <vector>

// Holds the running routines and resumes each when its wait is over, oldest first.
class Scheduler : public Lazy<Scheduler> {
public:
    // Runs the routine to its first wait. It joins `owned` beforehand, so that its first steps can already stop it. The
    // owner's name, which must last, tells the ledger whose it is.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned, const char* owner = nullptr);

    void ResumeTimed();
    void ResumeFixedStep();
    void ResumeEndOfFrame();

private:
    template <class IsDue> void ResumeWhere(IsDue isDue);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};
