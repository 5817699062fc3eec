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
  # both partners bid nil: each nil scores on its own
  '{"bids":[0,6,0,6],"seatTricks":[0,6,0,7],"teamScore":[0,0],"teamBags":[0,0]}|"zeroScore":[200,0]|"roundScore":[200,121]'
  '{"bids":[0,6,0,6],"seatTricks":[0,6,1,6],"teamScore":[0,0],"teamBags":[0,0]}|"zeroScore":[0,0]|"roundScore":[1,120]'
  '{"bids":[0,6,0,6],"seatTricks":[1,6,1,5],"teamScore":[0,0],"teamBags":[0,0]}|"zeroScore":[-200,0]|"roundScore":[-198,-120]'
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

# Asks a decision command and looks for fragments of its answer.
answers() {
  local command=$1 input=$2 output
  shift 2
  output=$(echo "$input" | "$sim" "$command") || { fail "$command exited non-zero for $input"; return; }
  for expected in "$@"; do
    [[ "$output" == *"$expected"* ]] || fail "$command $input: expected $expected in $output"
  done
}

# Bad input: exit 2 and one error line.
refuses() {
  local command=$1 input=$2 errors status
  errors=$(echo "$input" | "$sim" "$command" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "$command accepted bad input $input (exit $status)"
  [ "$(echo "$errors" | wc -l)" -eq 1 ] && [ -n "$errors" ] || fail "$command: expected one error line for $input, got: $errors"
}

five='"As","Ks","Qs","Js","2s","Ah","3h","4h","2d","3d","4d","2c","3c"'
nil='"2h","3h","4h","6h","2d","3d","4d","7d","2c","3c","4c","8c","2s"'
answers bid "{\"seat\":1,\"hand\":[$five],\"bids\":[20,20,20,20],\"first\":1}" '{"bid":5}'
# the partner's 10 caps the partnership at 13
answers bid "{\"seat\":1,\"hand\":[$five],\"bids\":[20,20,10,20],\"first\":1}" '{"bid":3}'
answers bid "{\"seat\":1,\"hand\":[$five],\"bids\":[20,20,20,20],\"first\":1,\"given\":0}" '{"bid":0}'
# the last bidder with the table at 14 gives back two
answers bid "{\"seat\":1,\"hand\":[$five],\"bids\":[20,4,1,4],\"first\":2}" '{"bid":3}'
answers bid "{\"seat\":3,\"hand\":[$nil],\"bids\":[20,20,20,20],\"first\":1}" '{"bid":0}'
# 1.4 + 1.7 + 1.0 + 0.1 lands just above 4.2 in extended precision
answers bid '{"seat":2,"hand":["7h","Th","Ad","2d","6c","9s","Kd","Jh","Ah","7d","8c","Td","Ac"],"bids":[20,20,20,20],"first":2}' '{"bid":4}'

bad_bids=(
  "{\"seat\":1,\"hand\":[\"As\"],\"bids\":[20,20,20,20],\"first\":1}"
  "{\"seat\":1,\"hand\":[\"Ks\",${five#*,}],\"bids\":[20,20,20,20],\"first\":1}"
  "{\"seat\":1,\"hand\":[$five],\"bids\":[20,20,15,20],\"first\":1}"
  "{\"seat\":5,\"hand\":[$five],\"bids\":[20,20,20,20],\"first\":1}"
  "{\"seat\":1,\"hand\":[$five],\"bids\":[20,20,20,20]}"
  "{\"seat\":1,\"hand\":[$five],\"bids\":[20,20,20,20],\"first\":1,\"given\":14}"
  "{\"seat\":1,\"hand\":[\"1h\",${five#*,}],\"bids\":[20,20,20,20],\"first\":1}"
)
for input in "${bad_bids[@]}"; do refuses bid "$input"; done

rest='"2c","5d","9s","Ts","Qd","3c","8d","6c","Jc"'
# third hand, the partner's five of hearts winning: the king is four ranks above
answers play "{\"seat\":3,\"hand\":[\"4h\",\"Kh\",$rest],\"trick\":[\"5h\",\"3h\"],\"played\":[\"2h\",\"Ah\",\"6h\",\"7h\",\"Kc\",\"Ac\",\"4c\",\"5c\"],\"bids\":[3,4,3,2],\"tricks\":[1,1,0,0],\"voids\":{},\"broken\":false,\"cardsLeft\":[11,11,11,10]}" \
  '"card":"Kh"' '"slot":2' '"trace":"3max0000-1-11  :  "'
second='"3h","Kh","Ad","2c","5d","9s","Ts","Qd","3c","8d","6c","Jc","Js"'
# second hand against a nil of the next seat: low, unless the partner is out of hearts
answers play "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\"],\"played\":[],\"bids\":[3,0,3,3],\"tricks\":[0,0,0,0],\"voids\":{},\"broken\":false,\"cardsLeft\":[13,13,13,12]}" \
  '"card":"3h"' '"slot":1' '"trace":"2max0010-1-1  :  "'
answers play "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\"],\"played\":[],\"bids\":[3,0,3,3],\"tricks\":[0,0,0,0],\"voids\":{\"3\":\"hc\"},\"broken\":false,\"cardsLeft\":[13,13,13,12]}" \
  '"card":"Kh"' '"trace":"2max0010-1-2  :  "'
answers play "{\"seat\":1,\"hand\":[$second],\"trick\":[],\"played\":[],\"bids\":[3,4,3,2],\"tricks\":[0,0,0,0],\"broken\":false,\"cardsLeft\":[13,13,13,13]}" \
  '"card":"Ad"' '"trace":"1max0000-1-3  :  "'

play_with() { echo "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\"],\"played\":[],\"bids\":[3,0,3,3],\"tricks\":[0,0,0,0],\"broken\":false,\"cardsLeft\":[13,13,13,12]$1}"; }
bad_plays=(
  "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\"],\"played\":[\"2h\",\"4h\",\"5h\"],\"bids\":[3,0,3,3],\"tricks\":[0,0,0,0],\"broken\":false,\"cardsLeft\":[13,13,13,12]}"
  "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\",\"2h\",\"4h\",\"5h\"],\"played\":[],\"bids\":[3,0,3,3],\"tricks\":[0,0,0,0],\"broken\":false,\"cardsLeft\":[13,13,13,12]}"
  "{\"seat\":1,\"hand\":[$second],\"trick\":[\"3h\"],\"played\":[],\"bids\":[3,0,3,3],\"tricks\":[0,0,0,0],\"broken\":false,\"cardsLeft\":[13,13,13,12]}"
  "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\"],\"played\":[],\"bids\":[3,0,3,3],\"tricks\":[0,1,0,0],\"broken\":false,\"cardsLeft\":[13,13,13,12]}"
  "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\"],\"played\":[],\"bids\":[3,0,3,3],\"tricks\":[0,0,0,0],\"broken\":false,\"cardsLeft\":[12,13,13,12]}"
  "$(play_with ',"voids":{"5":"h"}')"
  "$(play_with ',"voids":{"3":"x"}')"
  "$(play_with ',"voids":[1]')"
  "$(play_with ',"first":0')"
  "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\"],\"played\":[],\"bids\":[3,0,3,3],\"tricks\":[0,0,0,0],\"cardsLeft\":[13,13,13,12]}"
  "{\"seat\":1,\"hand\":[$second],\"trick\":[\"Qh\"],\"played\":[],\"bids\":[3,20,3,3],\"tricks\":[0,0,0,0],\"broken\":false,\"cardsLeft\":[13,13,13,12]}"
)
for input in "${bad_plays[@]}"; do refuses play "$input"; done

for args in "--games 0" "--games x" "--sead 3" "--games"; do
  # shellcheck disable=SC2086
  "$sim" game $args >/dev/null 2>&1
  [ $? -eq 2 ] || fail "game accepted $args"
done

first=$("$sim" game --games 30 --seed 7 2>/dev/null) || fail "game --seed 7 failed"
second=$("$sim" game --games 30 --seed 7 2>/dev/null)
[ "$first" == "$second" ] || fail "the same seed gave different games"
[ "$(echo "$first" | grep -c '"game":')" -eq 30 ] || fail "expected 30 game lines"
summary=$(echo "$first" | tail -1)
for key in bidsMadePercent nilBids nilsMadePercent bagsPerHand; do
  [[ "$summary" =~ \"$key\":\[[0-9.]+,[0-9.]+\] ]] || fail "the summary lacks $key for both partnerships: $summary"
done
echo "$first" | grep '"game":' | while read -r line; do
  scores=$(echo "$line" | sed -E 's/.*"score":\[(-?[0-9]+),(-?[0-9]+)\].*/\1 \2/')
  read -r a b <<<"$scores"
  if ! { [ "$a" -ge 500 ] || [ "$b" -ge 500 ] || [ "$a" -le -200 ] || [ "$b" -le -200 ]; }; then
    echo "FAIL: a game ended inside the limits: $line"
    exit 1
  fi
done || failures=$((failures + 1))

for args in "--games 3" "--games 0" "--team1 wizard" "--team2 expert/" "--budget-ms x" "--budget-ms 0" "--budget-ms 99999999" "--seed"; do
  # shellcheck disable=SC2086
  "$sim" match $args >/dev/null 2>&1
  [ $? -eq 2 ] || fail "match accepted $args"
done

# Two equal partnerships on duplicate deals win one game of every pair each.
even=$("$sim" match --games 6 --seed 4 --team1 classic --team2 classic 2>/dev/null) || fail "match of classics failed"
[[ "$even" == *'"wins":[3,3]'* ]] || fail "duplicate games between equals did not split evenly: $even"
[[ "$even" == *'"team1WinPercent":50'* ]] || fail "equal partnerships should win half: $even"

first=$("$sim" match --games 2 --seed 9 --team1 expert --team2 expert/classic --budget-ms 1 2>/dev/null) ||
  fail "match with experts failed"
second=$("$sim" match --games 2 --seed 9 --team1 expert --team2 expert/classic --budget-ms 1 2>/dev/null)
[ "$first" == "$second" ] || fail "the same seed and budget gave different matches"
for key in wins team1WinInterval95 pointsPerHand bidsMadePercent nilsMadePercent bagsPerHand; do
  [[ "$first" == *"\"$key\":["* ]] || fail "the match summary lacks $key: $first"
done

# calendar: arguments | fragments that must appear in the one line it prints
calendar_cases=(
  '--date 2025-05-09|"holidays":[{"hint":"Victory day in Great Patriotic war (80-th anniversary, Russian Festival)","picture":"R_RUSORDN"}]|"zodiac":{"hint":"Taurus","picture":"R_02"}'
  '--date 2025-06-08 --lang en|"hint":"Trinity Sunday (The Orthodox holiday)"|"sunday":true'
  '--date 2025-03-03|"holidays":[]|"year":{"hint":"Year Of The Snake","picture":"R_VOSSNAK"}'
  '--date 2024-09-12 --lang ru|"hint":"День программиста"|"month":"Сентябрь"'
  '--lang zh --date 2026-04-05|"picture":"R_PASHA00"|"day":5'
)
for case in "${calendar_cases[@]}"; do
  IFS='|' read -r args expect1 expect2 <<<"$case"
  # shellcheck disable=SC2086
  output=$("$sim" calendar $args) || { fail "calendar exited non-zero for $args"; continue; }
  [ "$(echo "$output" | wc -l)" -eq 1 ] || fail "calendar $args: expected one line, got $output"
  for expected in "$expect1" "$expect2"; do
    [[ "$output" == *"$expected"* ]] || fail "calendar $args: expected $expected in $output"
  done
done
for args in "" "--date" "--date 2025-02-29" "--date 2025-5-9" "--date 2025-05-09 --lang xx" \
  "--date 2025-05-09 --verbose" "--lang ru"; do
  # shellcheck disable=SC2086
  errors=$("$sim" calendar $args 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "calendar accepted $args (exit $status)"
  [ "$(echo "$errors" | wc -l)" -eq 1 ] && [ -n "$errors" ] || fail "calendar: expected one error line for $args, got: $errors"
done

[ "$failures" -eq 0 ] && echo "all vantor-sim checks passed"
exit $((failures > 0))
