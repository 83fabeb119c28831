/*
 * Compares a player's live bindings with the game's tables and the connected devices, and turns
 * each problem into a Finding with a message and a remedy. checkBindings runs its passes one after
 * another, and their order is the order of the output. The double and default passes group
 * pointers into live in sorted maps, so their findings come out ordered by control rather than by
 * place in the file. findingsJson then turns the list into JSON.
 */
#include "bindings_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "game_tables.h"

namespace {

// "js2 button21", "gp1 shoulderl+x": how the game's own console names them.
std::string control(const Binding& b) {
  return b.Slot + " " + (b.Modifier.empty() ? "" : b.Modifier + "+") + b.Input;
}

std::string named(const Binding& b) { return "\"" + b.Label + "\" (" + b.Map + "/" + b.Action + ")"; }

// Joins items as prose: three become "a, b and c", two "a and b", one stands alone and none gives
// an empty text.
std::string listed(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

}  // namespace

std::vector<Finding> checkBindings(const BindingsFile& file, const std::vector<Binding>& live,
                                   const std::optional<std::vector<std::string>>& plugged) {
  std::vector<Finding> out;
  for (const auto& b : live) {
    // A map that the table does not cover proves nothing about its actions, so an unknown name
    // there is not reported.
    if (b.Default || b.Known || !actionTableCovers(b.Map)) continue;
    out.push_back({"gone", b.Slot, b.Input, b.Mode,
                   "The game no longer has \"" + actionWords(b.Action) + "\" (" + b.Map + "/" + b.Action + "), bound to " + control(b) +
                       ": that control does nothing there now.",
                   "Fill in your kit's form with the action you want on " + control(b) +
                       " and install the layout it makes: it writes only names the current game has."});
  }

  std::map<std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>,
           std::vector<const Binding*>>
      presses;
  // All six parts must match, so a press and a delayed press of one button, which differ in
  // activation, land in separate groups.
  for (const auto& b : live)
    if (!b.Default) presses[{b.Slot, b.Input, b.Modifier, b.Mode, b.Activation, b.MultiTap}].push_back(&b);
  for (const auto& [key, list] : presses) {
    if (list.size() < 2) continue;
    std::vector<std::string> names;
    for (const auto* b : list) names.push_back(named(*b));
    const auto& first = *list.front();
    // The fix names the last action of the group as the one to remove; the order of live decides
    // which that is.
    const auto& last = *list.back();
    out.push_back({"double", first.Slot, first.Input, first.Mode,
                   "One press of " + control(first) + " fires " + listed(names) + " in " + first.Mode + ".",
                   "Keep one: remove the rebind input=\"" + first.Slot + "_" +
                       (first.Modifier.empty() ? "" : first.Modifier + "+") + first.Input + "\" of " + last.Map +
                       "/" + last.Action + " (or of the other), or give it another control or activation mode."});
  }

  // Per input the file uses, the defaults still live under it.
  std::map<std::pair<std::string, std::string>, std::vector<const Binding*>> under;
  // Filled completely before the defaults are looked at, because a default may stand in live ahead
  // of the rebind that uses its input. Rebinds of unknown actions do not count as use, and
  // modifier and mode play no part in the match.
  std::set<std::pair<std::string, std::string>> used;
  for (const auto& b : live)
    if (!b.Default && b.Known) used.emplace(b.Slot, b.Input);
  for (const auto& b : live)
    if (b.Default && used.count({b.Slot, b.Input})) under[{b.Slot, b.Input}].push_back(&b);
  for (const auto& [where, list] : under) {
    std::vector<std::string> names, fixes;
    for (const auto* d : list) {
      names.push_back(named(*d) + " in " + d->Mode);
      fixes.push_back("<rebind input=\"" + where.first + "_ \"/> in " + d->Map +
                      "/" + d->Action);
    }
    // A Finding has room for one mode, so it takes that of the first default; the text gives the
    // mode of each.
    out.push_back({"default", where.first, where.second, list.front()->Mode,
                   "The game's default " + listed(names) + (list.size() > 1 ? " are" : " is") + " still live on " +
                       where.first + " " + where.second + ", which the file also uses.",
                   "Clear " + std::string(list.size() > 1 ? "them" : "it") + " unless you want both: " +
                       listed(fixes) + "."});
  }

  // No value means that the devices are unknown and skips this pass; an empty list means that
  // nothing is connected.
  if (plugged) {
    for (const auto& d : file.Devices) {
      bool here = d.Type == "gamepad"
                      ? std::find(plugged->begin(), plugged->end(), "gamepad") != plugged->end()
                      : !d.VidPid.empty() && std::find(plugged->begin(), plugged->end(), d.VidPid) != plugged->end();
      // A joystick without a USB id cannot be matched against the list, so it is passed over
      // instead of being reported as missing.
      if (here || (d.Type == "joystick" && d.VidPid.empty())) continue;
      std::string name = d.Name.empty() ? d.Type : d.Name;
      out.push_back({"unplugged", d.Slot, "", "",
                     d.Slot + " (" + name + ") is not plugged in.",
                     "Plug it in before you start the game: the game numbers the devices it finds, so without it "
                     "another device takes " + d.Slot + " and its bindings."});
    }
  }
  return out;
}

// Each object carries all six keys, so an unplugged finding has an empty input and mode; no
// findings give an empty array.
Json findingsJson(const std::vector<Finding>& list) {
  Json out = Json::array();
  for (const auto& f : list) {
    Json one = Json::object();
    one["kind"] = f.Kind;
    one["slot"] = f.Slot;
    one["input"] = f.Input;
    one["mode"] = f.Mode;
    one["text"] = f.Text;
    one["fix"] = f.Fix;
    out.push_back(std::move(one));
  }
  return out;
}
