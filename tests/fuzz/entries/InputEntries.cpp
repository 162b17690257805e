/*
 * Feeds fuzzed text to the input script parser, which reports problems through its result, and to
 * the bindings loader, which may refuse with a ContentError.
 */
#include "FuzzEntries.h"
#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "platform/headless/InputScript.h"

namespace fuzz {

void InputScript(const uint8_t* data, size_t size) {
  auto isKey = [](std::string_view name) { return engine::KeyFromName(name).has_value(); };
  platform::InputScript script = platform::ParseInputScript(Text(data, size), "fuzz.txt", isKey);
  (void)script.ok();
}

void Bindings(const uint8_t* data, size_t size) {
  // A new engine each time keeps bindings from one input out of the next.
  engine::Engine engine;
  try {
    engine.input().LoadBindings(engine::DataNode::Parse(Text(data, size), "fuzz.json"));
  } catch (const engine::ContentError&) {
  }
}

}  // namespace fuzz
