#!/usr/bin/env bash
# Runs a command that must fail, echoing its output for the test's pattern check.
"$@" 2>&1
status=$?
[ "$status" -ne 0 ] || { echo "expected a non-zero exit status"; exit 1; }
exit 0
