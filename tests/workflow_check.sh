#!/usr/bin/env bash
# The GitHub Actions workflow of docs/ci/shards.yml against the workflow schema, by
# action-validator (npm: @action-validator/cli, installed by tools/install-deps.sh test);
# and the same workflow with a step's key mistyped, which it must refuse.
# Usage: workflow_check.sh WORKFLOW
set -euo pipefail
workflow=$1
if ! command -v action-validator > /dev/null; then
  echo "action-validator is not installed: tools/install-deps.sh test installs it from npm"
  exit 77
fi
action-validator "$workflow"
broken=$(mktemp --suffix=.yml)
trap 'rm -f "$broken"' EXIT
sed 's/^    runs-on:/    run-on:/' "$workflow" > "$broken"
cmp -s "$workflow" "$broken" && { echo "no runs-on: line to mistype in $workflow"; exit 1; }
if action-validator "$broken" > /dev/null 2>&1; then
  echo "action-validator takes a job with run-on: for runs-on:"
  exit 1
fi
echo "$workflow is a valid workflow; a mistyped key in it is refused"
