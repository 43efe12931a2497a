// The report page's own style and script, written into the page itself so that it
// opens from any folder (or an e-mail) with no file beside it and no server.
#pragma once

#include <string_view>

namespace tolvik::cli {

// Holds the look and the behaviour of the report as two string constants that work on the same
// page elements. The script writes a sort direction into a heading's data-dir, which the style
// turns into an arrow, and it sets or clears hidden on #big, which the style lays over the whole
// window. The rule for #big[hidden] is needed because its display: flex would otherwise override
// the browser's own hiding. Shared ids, classes and attributes must change in both together. A raw
// string ends at the first closing parenthesis plus double quote, so neither may contain that
// pair.
inline constexpr std::string_view kReportStyle = R"(
body { font-family: "Noto Sans CJK TC", "AR PL UMing TW", "Microsoft JhengHei", sans-serif; margin: 1.5em;
       color: #222; background: #fff; }
h1 { font-size: 1.6em; margin: 0 0 .3em; }
.about { color: #555; margin: .2em 0; }
.counts { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: .5em; margin: .8em 0; }
.counts li { padding: .3em .8em; border-radius: 1em; background: #eee; }
.hint { color: #777; font-size: .9em; }
.models { display: flex; gap: 1.5em; flex-wrap: wrap; margin: .5em 0 1em; }
.models figure { margin: 0; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #ccc; padding: .4em .5em; vertical-align: top; text-align: left; }
th { background: #f0f0f0; cursor: pointer; white-space: nowrap; user-select: none; }
th[data-dir="asc"]::after { content: " ▲"; }
th[data-dir="desc"]::after { content: " ▼"; }
tr.finished td.ending { background: #e6f4ea; }
tr.fault td.ending { background: #fce8e6; }
tr.limit td.ending { background: #fef3e0; }
tr.trouble td.ending { background: #eee; }
.badge { font-weight: bold; white-space: nowrap; }
.same { color: #137333; font-weight: bold; }
.differs { color: #b3261e; font-weight: bold; }
code, pre { font-family: "Noto Sans Mono CJK TC", "AR PL UMing TW", monospace; background: #f6f6f6; padding: 0 .2em; }
pre { white-space: pre-wrap; margin: .2em 0; }
.explain { color: #333; }
.message { color: #b3261e; }
.answers, .small { color: #777; font-size: .85em; }
ul.warnings { margin: 0; padding-left: 1.2em; }
table.sides { border-collapse: collapse; margin-top: .3em; width: 100%; }
table.sides th, table.sides td { border: 1px solid #ddd; font-size: .9em; cursor: auto; background: none; }
td.time { text-align: right; white-space: nowrap; }
#class th:nth-child(1) { min-width: 8em; }
#class th.wide { width: 22%; }
img.thumb { max-width: 160px; max-height: 120px; border: 1px solid #aaa; cursor: zoom-in; display: block; }
.blank { color: #999; }
details ol { margin: .2em 0; padding-left: 1.5em; font-size: .9em; }
#big { position: fixed; inset: 0; background: rgba(0,0,0,.8); display: flex; flex-direction: column;
       align-items: center; justify-content: center; cursor: zoom-out; }
#big[hidden] { display: none; }
#big img { max-width: 95vw; max-height: 88vh; background: #fff; }
#big p { color: #fff; }
@media print {
  body { margin: 0; font-size: 10pt; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  @page { size: A4 landscape; margin: 1cm; }
  th { cursor: auto; }
  th::after { content: none !important; }
  tr { break-inside: avoid; }
  img.thumb { max-width: 120px; max-height: 90px; }
  #big, .hint { display: none; }
}
)";

// Looks up the headings and #big as soon as it runs, so both must already stand above it in the
// page. A heading's position among the th elements doubles as the index into row.cells. The new
// order is worked out before the old marks are deleted; otherwise a second click could not turn
// it. Keys come from data-sort where a cell has one, even an empty one, else from its text. Two
// keys that both begin with a number compare as numbers, so "9 s" sorts before "12 s"; other pairs
// compare as Chinese text. appendChild moves the existing rows, it does not copy them.
inline constexpr std::string_view kReportScript = R"(
// A click on a column's heading sorts the table by it; another click turns the order.
document.querySelectorAll('#class th').forEach(function (heading, column) {
  heading.addEventListener('click', function () {
    var body = heading.closest('table').tBodies[0];
    var order = heading.dataset.dir === 'asc' ? 'desc' : 'asc';
    heading.parentNode.querySelectorAll('th').forEach(function (h) { delete h.dataset.dir; });
    heading.dataset.dir = order;
    var key = function (row) {
      var cell = row.cells[column];
      return cell.dataset.sort !== undefined ? cell.dataset.sort : cell.textContent.trim();
    };
    var rows = Array.prototype.slice.call(body.rows);
    rows.sort(function (a, b) {
      var x = key(a), y = key(b), nx = parseFloat(x), ny = parseFloat(y);
      var c = !isNaN(nx) && !isNaN(ny) ? nx - ny : x.localeCompare(y, 'zh-Hant', {numeric: true});
      return order === 'asc' ? c : -c;
    });
    rows.forEach(function (row) { body.appendChild(row); });
  });
});
// A picture opens full size over the page; a click or Esc closes it.
var big = document.getElementById('big');
function openPicture(thumb) {
  big.querySelector('img').src = thumb.src;
  big.querySelector('p').textContent = thumb.alt;
  big.hidden = false;
}
document.addEventListener('click', function (event) {
  if (event.target.matches('img.thumb')) openPicture(event.target);
  else if (big.contains(event.target)) big.hidden = true;
});
document.addEventListener('keydown', function (event) {
  if (event.key === 'Escape') big.hidden = true;
  else if (event.key === 'Enter' && document.activeElement.matches('img.thumb')) openPicture(document.activeElement);
});
)";

}  // namespace tolvik::cli
