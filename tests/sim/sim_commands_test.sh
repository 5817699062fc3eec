#!/usr/bin/env bash
# Runs vantor-sim's commands on known input and compares what they print.
set -u
sim=$1
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# score: input | keys and values that must appear in the output
score_cases=(
  # partnership 1 bids 4 + 3 and takes 9: 72, two bags
  '{"bids":[4,2,3,2],"seatTricks":[5,2,4,2],"teamScore":[0,0],"teamBags":[0,0]}|"roundScore":[72,40]|"teamBags":[2,0]'
  # seat 1 nil made beside a partner's 4
  '{"bids":[0,5,4,4],"seatTricks":[0,5,4,4],"teamScore":[0,0],"teamBags":[0,0]}|"zeroScore":[100,0]|"roundScore":[140,90]'
  # seat 2 nil set: the trick counts toward seat 4's 3
  '{"bids":[4,0,3,3],"seatTricks":[4,1,4,4],"teamScore":[0,0],"teamBags":[0,0]}|"roundScore":[71,-68]|"bust":[1,2]'
  # bags 8 plus 3 overtricks: shown 11, one penalty, 1 left
  '{"bids":[4,3,3,3],"seatTricks":[5,3,5,0],"teamScore":[0,0],"teamBags":[8,0]}|"bustAll":[11,0]|"teamBags":[1,0]'
  # bags 9, bid 2, all thirteen: one penalty now, ten wait
  '{"bids":[1,1,1,1],"seatTricks":[0,13,0,0],"teamScore":[0,0],"teamBags":[0,9]}|"roundScore":[-20,-69]|"teamBags":[0,10]'
  # a side on -110 set by 10 falls to -210: game over
  '{"bids":[5,1,5,1],"seatTricks":[2,5,1,5],"teamScore":[-110,0],"teamBags":[0,0]}|"newScore":[-210,28]|"gameOver":true'
  '{"bids":[3,3,3,3],"seatTricks":[3,4,3,3],"teamScore":[0,0],"teamBags":[0,0]}|"oldScore":[0,0]|"gameOver":false'
)
for case in "${score_cases[@]}"; do
  IFS='|' read -r input expect1 expect2 <<<"$case"
  output=$(echo "$input" | "$sim" score) || { fail "score exited non-zero for $input"; continue; }
  for expected in "$expect1" "$expect2"; do
    [[ "$output" == *"$expected"* ]] || fail "score $input: expected $expected in $output"
  done
done

bad_inputs=(
  'not json'
  '[1,2,3]'
  '{"bids":[1,2,3],"seatTricks":[4,3,3,3],"teamScore":[0,0],"teamBags":[0,0]}'
  '{"bids":[1,2,3,14],"seatTricks":[4,3,3,3],"teamScore":[0,0],"teamBags":[0,0]}'
  '{"bids":[1,2,3,4],"seatTricks":[4,3,3,4],"teamScore":[0,0],"teamBags":[0,0]}'
  '{"bids":[1,2,3,4],"seatTricks":[4,3,3,3],"teamScore":[0,0],"teamBags":[-1,0]}'
  '{"bids":[1,2,3,"4"],"seatTricks":[4,3,3,3],"teamScore":[0,0],"teamBags":[0,0]}'
  '{"bids":[1,2,3,4.5],"seatTricks":[4,3,3,3],"teamScore":[0,0],"teamBags":[0,0]}'
  '{"bids":[1,2,3,4],"seatTricks":[4,3,3,3],"teamScore":[0,0]}'
)
for input in "${bad_inputs[@]}"; do
  errors=$(echo "$input" | "$sim" score 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "score accepted bad input $input (exit $status)"
  [ "$(echo "$errors" | wc -l)" -eq 1 ] && [ -n "$errors" ] || fail "score: expected one error line for $input, got: $errors"
done

for args in "--games 0" "--games x" "--sead 3" "--games"; do
  # shellcheck disable=SC2086
  "$sim" game $args >/dev/null 2>&1
  [ $? -eq 2 ] || fail "game accepted $args"
done

first=$("$sim" game --games 30 --seed 7 2>/dev/null) || fail "game --seed 7 failed"
second=$("$sim" game --games 30 --seed 7 2>/dev/null)
[ "$first" == "$second" ] || fail "the same seed gave different games"
[ "$(echo "$first" | grep -c '"game":')" -eq 30 ] || fail "expected 30 game lines"
echo "$first" | grep '"game":' | while read -r line; do
  scores=$(echo "$line" | sed -E 's/.*"score":\[(-?[0-9]+),(-?[0-9]+)\].*/\1 \2/')
  read -r a b <<<"$scores"
  if ! { [ "$a" -ge 500 ] || [ "$b" -ge 500 ] || [ "$a" -le -200 ] || [ "$b" -le -200 ]; }; then
    echo "FAIL: a game ended inside the limits: $line"
    exit 1
  fi
done || failures=$((failures + 1))

[ "$failures" -eq 0 ] && echo "all vantor-sim checks passed"
exit $((failures > 0))
