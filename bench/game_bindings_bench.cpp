// Reading a 1 MiB actionmaps.xml: the tag reader, the defaults laid under it
// and the answer's JSON text, as the gamebindings route does them.
#include <cstdio>
#include <optional>
#include <string>

#include "bench_util.h"
#include "bindings_check.h"
#include "game_bindings.h"

namespace {

// A game-written file of about `size` bytes: eight joysticks' options, then
// action maps of rebinds on every kind of device, as a long-played install has.
std::string bigActionmaps(std::size_t size) {
  std::string out = "<ActionMaps>\n <ActionProfiles version=\"1\" optionsVersion=\"2\" rebindVersion=\"2\" profileName=\"default\">\n";
  for (int js = 1; js <= 8; ++js)
    out += "  <options type=\"joystick\" instance=\"" + std::to_string(js) +
           "\" Product=\"VPC Stick  {0" + std::to_string(js) + "AB3344-0000-0000-0000-504944564944}\"/>\n";
  out += "  <options type=\"gamepad\" instance=\"1\" Product=\"Controller (Gamepad)\"/>\n  <modifiers />\n";
  const char* maps[] = {"spaceship_movement", "spaceship_weapons", "player", "vehicle_driver", "spaceship_mining"};
  int n = 0;
  while (out.size() < size) {
    out += "  <actionmap name=\"" + std::string(maps[n % 5]) + "\">\n";
    for (int a = 0; a < 40; ++a, ++n) {
      out += "   <action name=\"act_" + std::to_string(n) + "\">\n";
      out += "    <rebind input=\"js" + std::to_string(1 + n % 8) + "_button" + std::to_string(1 + n % 128) + "\"/>\n";
      out += "    <rebind input=\"kb1_lalt+f" + std::to_string(1 + n % 12) + "\" activationMode=\"press\"/>\n";
      out += "    <rebind input=\"gp1_shoulderl+a\" multiTap=\"2\"/>\n   </action>\n";
    }
    out += "  </actionmap>\n";
  }
  return out + " </ActionProfiles>\n</ActionMaps>\n";
}

}  // namespace

int main() {
  auto xml = bigActionmaps(1u << 20);
  double ms = medianMs(9, [&] {
    auto file = parseBindings(xml);
    auto live = liveBindings(*file);
    auto text = bindingsText(*file, live, Json::object());
    (void)text;
  });
  report("read a 1 MiB actionmaps.xml into bindings per device (JSON)", ms, 100);
  // Where the time goes, in processor time (steadier than wall time on a
  // shared machine): the tag reader, the defaults laid under it, the
  // answer's JSON value and its text.
  std::optional<BindingsFile> file;
  std::vector<Binding> live;
  std::size_t size = 0;
  double parse = medianCpuMs(9, [&] { file = *parseBindings(xml); });
  double lay = medianCpuMs(9, [&] { live = liveBindings(*file); });
  double text = medianCpuMs(9, [&] { size = bindingsText(*file, live, Json::object()).size(); });
  std::printf("  processor time: read %.1f ms, bindings %.1f ms, JSON text %.1f ms; %zu bindings, %zu bytes of JSON\n",
              parse, lay, text, live.size(), size);
  double check = medianMs(9, [&] {
    auto file = parseBindings(xml);
    auto found = checkBindings(*file, liveBindings(*file), std::vector<std::string>{"gamepad"});
    (void)found;
  });
  report("check a 1 MiB actionmaps.xml after a game update", check, 100);
}
