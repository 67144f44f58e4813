#pragma once

// What a database check concluded. After OldFormat the wizard goes back to its start page with
// the multi-user option disabled for the rest of the run.
enum class CheckResult { Passed, Failed, OldFormat };
