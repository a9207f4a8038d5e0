#!/usr/bin/env bash
# A fuzzing campaign over a whole quorvel-svg run: the "svg" target of
# tests/fuzz/run_campaign.sh, which says how campaigns are built and kept.
# Usage: bash tests/svg/fuzz/run_campaign.sh SECONDS [JOBS [libFuzzer flags...]]
set -euo pipefail
exec bash "$(dirname "$0")/../../fuzz/run_campaign.sh" svg "$@"
