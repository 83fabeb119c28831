/*
 * Turns the game's XML bindings into a list of what each stick and pad input does, and writes that
 * list as JSON text. parseBindings pulls tags one by one from Reader, remembers just the open
 * actionmap and action, and collects devices and rebinds. liveBindings adds the defaults those
 * rebinds leave standing, sorts the result and marks shared presses. bindingsText then joins
 * bindings to devices by slot, so it needs the same BindingsFile that liveBindings was given. The
 * lookup sets in between hold views and pointers into their inputs, which must stay unchanged
 * during a call.
 */
#include "game_bindings.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "game_tables.h"
#include "text.h"

namespace {

// --- a small XML tag reader ----------------------------------------------
// The game's files are plain elements with attributes; text content,
// comments, declarations and CDATA carry nothing we read and are skipped.

struct Tag {
  // A view into the text given to Reader, as are the attribute keys, so a Tag must not outlive
  // that text. Attribute values are owned copies, because decoding can change them.
  std::string_view Name;
  bool Closing = false;     // </name>
  bool SelfClosing = false; // <name/>
  std::vector<std::pair<std::string_view, std::string>> Attrs;

  // A missing attribute and an empty one both come back as empty text. If a key is repeated, the
  // first one wins.
  std::string attr(std::string_view key) const {
    for (const auto& [k, v] : Attrs)
      if (k == key) return v;
    return {};
  }
};

// Anything that isn't a known entity stays as written, so a stray '&' does no damage.
// "a&amp;b&#x41;" gives "a&bA": hex 41 is 4 * 16 + 1 = 65, the letter A.
std::string decodeEntities(std::string_view raw) {
  if (raw.find('&') == std::string_view::npos) return std::string(raw);
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '&') {
      out += raw[i];
      continue;
    }
    auto semi = raw.find(';', i);
    // At most nine characters may stand between '&' and ';'. A semicolon further off belongs to
    // other text, and the '&' is kept as a plain character.
    if (semi == std::string_view::npos || semi - i > 10) {
      out += '&';
      continue;
    }
    auto name = raw.substr(i + 1, semi - i - 1);
    char32_t cp = 0;
    if (name == "amp") cp = '&';
    else if (name == "lt") cp = '<';
    else if (name == "gt") cp = '>';
    else if (name == "quot") cp = '"';
    else if (name == "apos") cp = '\'';
    else if (name.size() > 1 && name[0] == '#') {
      bool hex = name[1] == 'x' || name[1] == 'X';
      for (char c : name.substr(hex ? 2 : 1)) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (hex && c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                 : (hex && c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        // The range is tested before each multiplication, so cp is at most 0x10FFFF * 16 + 15 and
        // a long run of digits can't wrap round to a valid character.
        if (d < 0 || cp > 0x10FFFF) { cp = 0; break; }
        cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(d);
      }
      if (cp > 0x10FFFF) cp = 0;
    }
    // Zero stands for an unknown name, a bad digit, no digits at all or a number out of range.
    // Just the '&' is written here; the loop then copies the characters after it as they are.
    if (cp == 0) {
      out += '&';
      continue;
    }
    appendUtf8(out, cp);
    // The loop's own ++i then steps over the semicolon.
    i = semi;
  }
  return out;
}

bool nameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == ':' || c == '.';
}

// A cursor over the whole text that moves forward only. When next returns false, broken tells
// damage from the ordinary end of the text.
struct Reader {
  std::string_view xml;
  std::size_t at = 0;
  bool broken = false;

  // Counted from the start of the text on each call, so it suits an error message and not a loop.
  std::size_t line() const { return 1 + static_cast<std::size_t>(std::count(xml.begin(), xml.begin() + at, '\n')); }

  // The next tag, or false at the end (broken set when the text is damaged).
  bool next(Tag& tag) {
    while (true) {
      auto lt = xml.find('<', at);
      if (lt == std::string_view::npos) return false;
      at = lt;
      auto rest = xml.substr(at);
      // Comments and CDATA must be tested before the general "<!" case below, which stops at the
      // first '>' and would end in the middle of a comment that contains one.
      if (rest.rfind("<!--", 0) == 0) {
        if (!skipPast("-->")) return false;
        continue;
      }
      if (rest.rfind("<![CDATA[", 0) == 0) {
        if (!skipPast("]]>")) return false;
        continue;
      }
      if (rest.rfind("<?", 0) == 0 || rest.rfind("<!", 0) == 0) {
        if (!skipPast(">")) return false;
        continue;
      }
      return readTag(tag);
    }
  }

  bool skipPast(std::string_view end) {
    // The search begins at the opening mark, and at stays there on failure, so the reported line
    // is where the unclosed part starts.
    auto found = xml.find(end, at);
    if (found == std::string_view::npos) {
      broken = true;
      return false;
    }
    at = found + end.size();
    return true;
  }

  void skipSpace() {
    while (at < xml.size() && isSpaceChar(xml[at])) ++at;
  }

  bool fail() {
    broken = true;
    return false;
  }

  bool readTag(Tag& tag) {
    // The caller passes the same Tag every time; without this reset the attributes of earlier tags
    // would pile up.
    tag = Tag{};
    ++at;  // '<'
    if (at < xml.size() && xml[at] == '/') {
      tag.Closing = true;
      ++at;
    }
    auto start = at;
    while (at < xml.size() && nameChar(xml[at])) ++at;
    if (at == start) return fail();
    tag.Name = xml.substr(start, at - start);
    // Each turn either ends the tag or reads one key="value" pair. The end of the text is tested
    // before each character is looked at, so a file cut anywhere inside a tag ends in fail().
    while (true) {
      skipSpace();
      if (at >= xml.size()) return fail();
      char c = xml[at];
      if (c == '>') {
        ++at;
        return true;
      }
      if (c == '/' && at + 1 < xml.size() && xml[at + 1] == '>') {
        tag.SelfClosing = true;
        at += 2;
        return true;
      }
      auto key = at;
      while (at < xml.size() && nameChar(xml[at])) ++at;
      if (at == key) return fail();
      auto name = xml.substr(key, at - key);
      skipSpace();
      if (at >= xml.size() || xml[at] != '=') return fail();
      ++at;
      skipSpace();
      if (at >= xml.size() || (xml[at] != '"' && xml[at] != '\'')) return fail();
      char quote = xml[at++];
      // The value runs to the same quote that opened it, so '>', '/' and the other kind of quote
      // may stand inside.
      auto end = xml.find(quote, at);
      if (end == std::string_view::npos) return fail();
      tag.Attrs.emplace_back(name, decodeEntities(xml.substr(at, end - at)));
      at = end + 1;
    }
  }
};

// --- devices and inputs ----------------------------------------------------

std::string slotOf(const InputParts& p) { return p.Kind + std::to_string(p.Instance); }

// Finds or creates the entry for a slot. Header, options and rebinds may name a device in any
// order and still share one entry. References into a std::map stay valid when others are added.
FileDevice& deviceFor(std::map<std::string, FileDevice>& devices, const std::string& kind, int instance) {
  std::string slot = kind + std::to_string(instance);
  auto& d = devices[slot];
  if (d.Slot.empty()) {
    d.Slot = slot;
    d.Type = kind == "gp" ? "gamepad" : "joystick";
    d.Instance = instance;
  }
  return d;
}

// Gives 1 to 99, or 0 for anything unusable: empty, longer than two digits, or not a number.
// Callers take 0 as no instance.
int instanceOf(const std::string& text) {
  if (text.empty() || text.size() > 2) return 0;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Joysticks by instance, then gamepads.
bool slotBefore(const std::string& a, const std::string& b) {
  // Compared as numbers, because as text "js10" would come before "js2". Taking the digits from
  // position 2 relies on both kinds having two letters.
  auto rank = [](const std::string& s) {
    return std::make_pair(s.rfind("gp", 0) == 0 ? 1 : 0, instanceOf(s.substr(2)));
  };
  return rank(a) < rank(b);
}

std::string nameOfProduct(std::string_view product) {
  auto brace = product.find('{');
  return trimSpace(brace == std::string_view::npos ? product : product.substr(0, brace));
}

}  // namespace

bool actionTableCovers(std::string_view map) {
  // the table leaves most screen actions out
  if (map == "vehicle_mfd") return false;
  // A map under "General" is not claimed, so an unknown action there gets its name in words
  // without the mark that the game dropped it.
  return modeOfMap(map) != "General";
}

// "v_attack1_group1" loses "v_", gains a space wherever letters meet digits, and has its
// underscore turned into a space: "Attack 1 group 1". Digits next to each other stay together, as
// in "Old action 12".
std::string actionWords(std::string_view action) {
  // A prefix goes only if something is left after it, so "v_" itself still reads "V".
  for (std::string_view prefix : {"v_", "pc_"})
    if (action.size() > prefix.size() && action.substr(0, prefix.size()) == prefix) action.remove_prefix(prefix.size());
  std::string out;
  char last = ' ';
  for (char c : action) {
    bool digit = c >= '0' && c <= '9';
    bool lastDigit = last >= '0' && last <= '9';
    if (c == '_' || c == '-' || c == '.') c = ' ';
    else if (!out.empty() && last != ' ' && digit != lastDigit) out += ' ';
    // Drops separators at the start and repeated ones, so "ui_toggle__map" gets a single space
    // between its last words.
    if (c == ' ' && (out.empty() || out.back() == ' ')) {
      last = ' ';
      continue;
    }
    out += c;
    last = c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  // A name made of separators alone, such as "_", is returned as it is, so that a label isn't
  // blank.
  if (out.empty()) return std::string(action);
  if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

// Accepts one or two lower-case letters, one or two digits, then '_'. Which kinds matter is left
// to the callers.
bool splitInput(std::string_view input, InputParts& out) {
  std::size_t at = 0;
  while (at < input.size() && input[at] >= 'a' && input[at] <= 'z') ++at;
  if (at == 0 || at > 2) return false;
  auto digits = at;
  while (at < input.size() && input[at] >= '0' && input[at] <= '9') ++at;
  if (at == digits || at - digits > 2 || at >= input.size() || input[at] != '_') return false;
  out.Kind = std::string(input.substr(0, digits));
  out.Instance = instanceOf(std::string(input.substr(digits, at - digits)));
  // Trimming turns the blank after "js1_ " into an empty Rest, which is how liveBindings
  // recognises a cleared action.
  out.Rest = trimSpace(input.substr(at + 1));
  // "js0_x" is refused only here, after out has been filled, so callers must go by the result and
  // not by what out holds.
  return out.Instance > 0;
}

std::string vidPidOfProduct(std::string_view product) {
  auto brace = product.find('{');
  // Needs the brace, eight characters and a dash: ten characters from the brace on. The size is
  // tested before the dash is read.
  if (brace == std::string_view::npos || product.size() < brace + 10 || product[brace + 9] != '-') return {};
  auto id = product.substr(brace + 1, 8);
  std::string lower;
  for (char c : id) {
    char l = lowerAscii(c);
    if (!((l >= '0' && l <= '9') || (l >= 'a' && l <= 'f'))) return {};
    lower += l;
  }
  // The two halves swap places: "{A2210738-" gives "0738:a221".
  return lower.substr(4, 4) + ":" + lower.substr(0, 4);
}

Result<BindingsFile> parseBindings(std::string_view xml) {
  if (xml.size() > kBindingsFileLimit) return fault("The bindings file is larger than 8 MiB; that is not one the game wrote.");
  Reader r{xml};
  Tag tag;
  BindingsFile out;
  std::map<std::string, FileDevice> devices;
  bool root = false, inHeaderDevices = false;
  int profiles = 0;
  std::string map, action;
  // No stack of open elements is kept. Unknown ones are passed over, elements left open are no
  // error, and deep nesting costs no memory.
  while (r.next(tag)) {
    if (!root) {
      if (tag.Closing || (tag.Name != "ActionMaps" && tag.Name != "ActionProfiles"))
        return fault("That isn't a Star Citizen bindings file.");
      root = true;
    }
    // Leaving here also means that nothing after the second profile's start tag is read or
    // checked.
    if (tag.Name == "ActionProfiles" && !tag.Closing && ++profiles > 1) break;  // the first profile is the live one
    if (tag.Closing) {
      if (tag.Name == "actionmap") map.clear(), action.clear();
      else if (tag.Name == "action") action.clear();
      else if (tag.Name == "devices") inHeaderDevices = false;
      continue;
    }
    // The first non-empty profileName wins, whether it stands on the outer or the inner element.
    if ((tag.Name == "ActionMaps" || tag.Name == "ActionProfiles") && out.Profile.empty()) {
      out.Profile = tag.attr("profileName");
    } else if (tag.Name == "devices") {
      inHeaderDevices = !tag.SelfClosing;
    } else if (inHeaderDevices && (tag.Name == "joystick" || tag.Name == "gamepad")) {
      // An entry made here has no Product yet; an options tag for the same instance fills it in.
      if (int n = instanceOf(tag.attr("instance")); n > 0) deviceFor(devices, tag.Name == "gamepad" ? "gp" : "js", n);
    } else if (tag.Name == "options") {
      auto type = tag.attr("type");
      int n = instanceOf(tag.attr("instance"));
      if ((type == "joystick" || type == "gamepad") && n > 0) {
        auto& d = deviceFor(devices, type == "gamepad" ? "gp" : "js", n);
        d.Product = tag.attr("Product");
        d.Name = nameOfProduct(d.Product);
        d.VidPid = vidPidOfProduct(d.Product);
      }
    } else if (tag.Name == "actionmap") {
      map = tag.attr("name");
      action.clear();
    } else if (tag.Name == "action") {
      // A self-closing action has no closing tag to clear the name later, so it is never set.
      action = tag.SelfClosing ? std::string() : tag.attr("name");
    } else if (tag.Name == "rebind" && !map.empty() && !action.empty()) {
      // A long-played file is mostly keyboard rebinds: kept, they cost more
      // than the rest of the reading.
      InputParts p;
      auto input = tag.attr("input");
      if (!splitInput(input, p) || (p.Kind != "js" && p.Kind != "gp")) continue;
      // A rebind alone is enough to list its device, even one that clears an action. That device
      // then receives the defaults too.
      deviceFor(devices, p.Kind, p.Instance);
      out.Rebinds.push_back({map, action, std::move(input), tag.attr("activationMode"), tag.attr("multiTap")});
    }
  }
  // Tested before root, so a file cut inside its very first tag is reported as damaged, while
  // empty text falls through to the next message.
  if (r.broken) return fault("The bindings file is cut short or damaged (line " + std::to_string(r.line()) + ").");
  if (!root) return fault("That isn't a Star Citizen bindings file.");
  // The map is in text order, with "js10" before "js2", hence the sort that follows.
  for (auto& [slot, d] : devices) out.Devices.push_back(std::move(d));
  std::sort(out.Devices.begin(), out.Devices.end(),
            [](const FileDevice& a, const FileDevice& b) { return slotBefore(a.Slot, b.Slot); });
  return out;
}

std::vector<Binding> liveBindings(const BindingsFile& file) {
  std::vector<Binding> out;
  // The device kinds (gamepad or not) the file sets, binds or clears, per
  // action: views into the file's rebinds, as this set is asked once per
  // default and device, and keys of three strings allocated per question
  // cost more than the answers.
  std::set<std::tuple<std::string_view, std::string_view, bool>> touched;
  // Map and Action must be set before this is called, as they are the keys for the mode and the
  // table lookup.
  auto describe = [](Binding& b) {
    b.Mode = std::string(modeOfMap(b.Map));
    if (const auto* a = findGameAction(b.Map, b.Action)) {
      b.Label = a->Label;
      b.Kind = a->Kind;
    } else {
      // Players read labels, not the game's internal names: the name in
      // words, marked where the table would have the action if the game did.
      b.Label = actionWords(b.Action) + (actionTableCovers(b.Map) ? kNoLongerInGame : "");
      b.Known = false;
    }
  };
  auto place = [](Binding& b, const std::string& rest) {
    // Split at the last '+': "button6+button2" is button2 pressed while button6 is held, and a
    // longer chord keeps all earlier parts in Modifier.
    auto plus = rest.rfind('+');
    b.Input = plus == std::string::npos ? rest : rest.substr(plus + 1);
    b.Modifier = plus == std::string::npos ? std::string() : rest.substr(0, plus);
  };
  for (const auto& r : file.Rebinds) {
    InputParts p;
    if (!splitInput(r.Input, p)) continue;
    // Recorded before the empty Rest is skipped, so "js1_ " removes the default though it adds no
    // binding. The instance is left out of the key: a rebind on js2 removes the joystick default
    // from js1 as well.
    if (p.Kind == "js" || p.Kind == "gp") touched.emplace(r.Map, r.Action, p.Kind == "gp");
    if ((p.Kind != "js" && p.Kind != "gp") || p.Rest.empty()) continue;
    Binding b;
    b.Slot = slotOf(p);
    place(b, p.Rest);
    // Text that ends in '+' names no pressed part and gives no binding.
    if (b.Input.empty()) continue;
    b.Map = r.Map;
    b.Action = r.Action;
    b.Activation = r.Activation;
    b.MultiTap = r.MultiTap;
    describe(b);
    out.push_back(std::move(b));
  }
  for (const auto& d : gameDefaults()) {
    // looked up once, whatever number of joysticks it stands on
    Binding described;
    for (const auto& dev : file.Devices) {
      bool pad = dev.Type == "gamepad";
      const auto& input = pad ? d.Gamepad : d.Joystick;
      // An empty input means the action has no default for this kind of device. A joystick rebind
      // leaves the gamepad default alone, and the other way round.
      if (input.empty() || touched.count({d.Map, d.Action, pad})) continue;
      // An empty Map marks the description as not made yet, so a default that lands on no device
      // costs no table lookup.
      if (described.Map.empty()) {
        described.Map = d.Map;
        described.Action = d.Action;
        described.Default = true;
        describe(described);
      }
      Binding b = described;
      b.Slot = dev.Slot;
      place(b, input);
      out.push_back(std::move(b));
    }
  }
  // Sorted through indices: a Binding is a dozen strings, and a long-played
  // file holds thousands. Slot ranks are worked out once, not per comparison.
  std::vector<std::pair<int, int>> rank(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto& slot = out[i].Slot;
    rank[i] = {slot.rfind("gp", 0) == 0 ? 1 : 0, instanceOf(slot.substr(2))};
  }
  std::vector<std::size_t> order(out.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stability matters: for the same slot and input, the file's bindings were added before the
  // defaults and must stay ahead of them.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (rank[a] != rank[b]) return rank[a] < rank[b];
    return out[a].Input < out[b].Input;
  });
  std::vector<Binding> sorted;
  sorted.reserve(out.size());
  // Each index occurs once in order, so no binding is read after it has been moved away.
  for (auto i : order) sorted.push_back(std::move(out[i]));
  out = std::move(sorted);
  // One press: the same input with the same modifier, activation mode and
  // tap count. Different activation modes (tap and hold) share a control
  // on purpose. Equal presses end up side by side in this order.
  auto press = [&](std::size_t i) {
    const auto& b = out[i];
    // std::tie holds references into out, so comparing copies no strings, but out must not be
    // reordered while this is in use. Mode is part of the key: one button used in flight and on
    // foot is no clash.
    return std::tie(b.Slot, b.Input, b.Modifier, b.Mode, b.Activation, b.MultiTap);
  };
  // out has just been rearranged, so the old indices no longer fit. This second sort moves indices
  // only, and out keeps its slot and input order.
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return press(a) < press(b); });
  // Defaults among themselves are the game's own design (their activation
  // modes are not in the table): only a press the file takes part in counts.
  for (std::size_t from = 0; from < order.size();) {
    // Marks the run [from, to) of equal presses. In the fixture, opening and closing the doors
    // both sit on js2 button21, so the run has two members and both become Double.
    auto to = from + 1;
    while (to < order.size() && press(order[to]) == press(order[from])) ++to;
    bool written = false;
    for (auto k = from; k < to; ++k) written = written || !out[order[k]].Default;
    if (to - from > 1 && written)
      for (auto k = from; k < to; ++k) out[order[k]].Double = true;
    from = to;
  }
  return out;
}

std::string bindingsText(const BindingsFile& file, const std::vector<Binding>& live, const Json& more) {
  // Written as text straight away: a long-played file gives tens of
  // thousands of bindings, and a JSON value of them took longer to build
  // and free than the file took to read. Each action is written once, in
  // "actions", and a binding names it by its place there: the same actions
  // stand on every joystick (the defaults) and in every layout, and the
  // page parsed the repeated names and labels for every binding.
  std::map<std::string, std::vector<std::pair<std::string_view, std::vector<const Binding*>>>> perSlot;
  // Place of each input within its slot's list. The lists are vectors so that inputs are written
  // in the order of live, with this map finding a repeated one.
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> at;
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> actionAt;
  std::vector<const Binding*> actions;
  std::set<std::string_view> modes;
  for (const auto& b : live) {
    auto& inputs = perSlot[b.Slot];
    // The current size is the place a new input would take. If the key exists already, emplace
    // changes nothing and returns the earlier place.
    auto [it, fresh] = at.emplace(std::make_pair(std::string_view(b.Slot), std::string_view(b.Input)), inputs.size());
    if (fresh) inputs.emplace_back(b.Input, std::vector<const Binding*>{});
    inputs[it->second].second.push_back(&b);
    if (actionAt.emplace(std::make_pair(std::string_view(b.Map), std::string_view(b.Action)), actions.size()).second)
      actions.push_back(&b);
    modes.insert(b.Mode);
  }
  std::string out;
  // An estimate to save reallocations; a longer result simply grows.
  out.reserve(256 + actions.size() * 120 + live.size() * 24);
  auto key = [&](std::string_view k) {
    appendJsonString(out, k);
    out += ':';
  };
  // text and item each leave a comma behind. The code that closes a list removes the last one, and
  // an empty list ends in its opening bracket, so nothing is removed there.
  auto text = [&](std::string_view k, std::string_view v) {
    key(k);
    appendJsonString(out, v);
    out += ',';
  };
  auto item = [&](std::string_view v) {
    appendJsonString(out, v);
    out += ',';
  };
  out += '{';
  text("profile", file.Profile);
  key("actions");
  out += '[';
  for (const auto* a : actions) {
    out += '[';
    item(a->Map);
    item(a->Action);
    item(a->Label);
    item(a->Kind);
    item(a->Mode);
    out += a->Known ? "1]," : "0],";
  }
  if (out.back() == ',') out.pop_back();
  out += "],";
  key("devices");
  out += '[';
  for (const auto& d : file.Devices) {
    out += '{';
    text("slot", d.Slot);
    text("type", d.Type);
    key("instance");
    out += std::to_string(d.Instance) + ",";
    text("product", d.Product);
    text("name", d.Name);
    text("vidpid", d.VidPid);
    key("inputs");
    out += '{';
    // A device without bindings gets an empty list here and is written with empty "inputs".
    for (const auto& [input, list] : perSlot[d.Slot]) {
      key(input);
      out += '[';
      for (const auto* b : list) {
        out += '[';
        // The first loop entered the action of every binding in live, so at() finds it.
        out += std::to_string(actionAt.at({b->Map, b->Action})) + ",";
        item(b->Modifier);
        item(b->Activation);
        item(b->MultiTap);
        // The two flags add up: a default that shares its press with one of the file's rebinds is
        // written as 3.
        out += std::to_string((b->Default ? 1 : 0) | (b->Double ? 2 : 0));
        out += "],";
      }
      if (out.back() == ',') out.pop_back();
      out += "],";
    }
    if (out.back() == ',') out.pop_back();
    out += "}},";
  }
  if (out.back() == ',') out.pop_back();
  out += "],";
  key("modes");
  out += '[';
  // Walks the game's own list to get its order, which the set of views would lose by sorting
  // alphabetically.
  for (const auto& m : gameModes()) {
    if (!modes.count(m)) continue;
    appendJsonString(out, m);
    out += ',';
  }
  if (out.back() == ',') out.pop_back();
  out += ']';
  // The comma comes first here, as "modes" has already been closed without one. `more` must be an
  // object, since each member is written under its key.
  for (auto it = more.begin(); it != more.end(); ++it) {
    out += ',';
    key(it.key());
    out += jsonText(it.value());
  }
  out += '}';
  return out;
}

Json bindingsJson(const BindingsFile& file, const std::vector<Binding>& live) {
  // Parsing the finished text keeps both forms the same by construction, at the price of an extra
  // parse.
  return Json::parse(bindingsText(file, live, Json::object()));
}
