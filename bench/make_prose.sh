#!/usr/bin/env bash
# Writes SIZE_MB megabytes of prose in UTF-8 to standard output, for the
# load and save comparisons.
# Usage: bench/make_prose.sh ascii|czech|japanese SIZE_MB
#   ascii     English words, lines of 45 to 55 characters, CR LF
#   czech     Czech words with their diacritics (two bytes each), lines of
#             35 to 45 characters
#   japanese  kanji and kana (three bytes and two columns each) and their
#             punctuation, no blanks, lines of 14 to 20 characters
# Every line is short enough that the window re-flows nothing, so a file
# loaded and saved unchanged is the file.
set -euo pipefail
kind=${1:?usage: bench/make_prose.sh ascii|czech|japanese SIZE_MB}
mb=${2:?usage: bench/make_prose.sh ascii|czech|japanese SIZE_MB}

case "$kind" in
  ascii)
    words="the quick brown fox jumps over a lazy dog and keeps running far into woods while birds sing"
    shortest=45 end=$'\r\n' joiner=" " ;;
  czech)
    words="příliš žluťoučký kůň úpěl ďábelské ódy když jsem přišel domů večer bylo ticho a tma"
    words+=" v kuchyni svítila lampa řeka tekla pod mostem děti si hrály na zahradě babička"
    words+=" vyprávěla o válce město se probouzelo ze zimního spánku čerstvý chléb voněl"
    shortest=35 end=$'\n' joiner=" " ;;
  japanese)
    words="吾輩は 猫である。 名前は まだ無い。 どこで 生れたか とんと 見当が つかぬ。 何でも"
    words+=" 薄暗い じめじめした 所で ニャーニャー 泣いていた 事だけは 記憶している。 春は"
    words+=" あけぼの、 やうやう 白くなりゆく 山ぎは、 少し あかりて、 紫だちたる 雲の"
    shortest=14 end=$'\n' joiner="" ;;
  *) echo "bench/make_prose.sh: unknown kind '$kind' (ascii, czech or japanese)" >&2; exit 2 ;;
esac

# Characters are counted as bytes that do not continue a UTF-8 sequence;
# the awk runs in the C locale so that it sees bytes.
LC_ALL=C awk -v total=$((mb * 1048576)) -v list="$words" -v shortest="$shortest" \
  -v end="$end" -v joiner="$joiner" '
  function characters(s,   t) { t = s; return length(t) - gsub(/[\200-\277]/, "", t) }
  BEGIN {
    n = split(list, w, " ")
    for (i = 1; i <= n; i++) chars[i] = characters(w[i])
    seed = 7; size = 0
    while (size < total) {
      line = ""; count = 0
      while (count < shortest) {
        seed = (seed * 16807) % 2147483647
        k = seed % n + 1
        if (line != "") { line = line joiner; count += length(joiner) }
        line = line w[k]; count += chars[k]
      }
      printf "%s%s", line, end; size += length(line) + length(end)
    }
  }'
