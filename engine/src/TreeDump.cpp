/*
 * Writes a node tree as indented JSON. treeToJson opens the outer object and hands the root to
 * writeNode, which calls itself for each child, so the nesting of the JSON follows the tree. All
 * of them share one Writer over one buffer, and its calls must stay balanced: each key is followed
 * by exactly one value, and each start by its end.
 */
#include "TreeDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/ImageButton.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/WebView.h"

namespace engine {

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The class as the code names it, without namespaces: "engine::Sprite" -> "Sprite".
std::string className(const Node& node) {
  // typeid on a reference to a polymorphic object gives its actual class, so a Sprite passed as a
  // Node is still reported as a Sprite.
  const char* mangled = typeid(node).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  // __cxa_demangle allocates its result with malloc; freeing null after a failure does nothing.
  std::free(demangled);
  // Drop namespaces of the class itself, not inside template arguments.
  size_t end = name.find('<');
  // The search runs backwards from the "<": "engine::Box<engine::Sprite>" becomes
  // "Box<engine::Sprite>". Without template arguments it starts at the end of the name.
  size_t cut = name.rfind("::", end == std::string::npos ? std::string::npos : end);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

// Rounded so dumps read as the numbers the code wrote (0.1f, not 0.10000000149).
void writeNumber(Writer& w, double value) { w.Double(std::round(value * 10000.0) / 10000.0 + 0.0); }

// The explicit length keeps text after an embedded zero byte, which a plain C string would lose.
void writeString(Writer& w, const std::string& s) { w.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size())); }

// Through writeNumber, -0.00001 first rounds to -0, and the 0.0 added there makes it a plain 0.
void writePair(Writer& w, const char* key, double x, double y) {
  w.Key(key);
  w.StartArray();
  writeNumber(w, x);
  writeNumber(w, y);
  w.EndArray();
}

// The node's own rectangle, from 0, 0 to its content size, carried into world coordinates.
Rect worldBox(const Node& node) {
  return node.toWorld().boundsOf(Rect(0, 0, node.contentSize().width, node.contentSize().height));
}

// Writes exactly one JSON value, so call it only after a key or inside an array. Children follow
// in the order the node keeps them.
void writeNode(Writer& w, const Node& node) {
  w.StartObject();
  w.Key("class");
  writeString(w, className(node));
  w.Key("tag");
  w.Int(node.tag());
  w.Key("z");
  w.Int(node.zOrder());
  writePair(w, "position", node.position().x, node.position().y);
  writePair(w, "anchor", node.anchor().x, node.anchor().y);
  writePair(w, "size", node.contentSize().width, node.contentSize().height);
  writePair(w, "scale", node.scaleX(), node.scaleY());
  w.Key("rotation");
  writeNumber(w, node.rotation());
  w.Key("opacity");
  w.Int(node.opacity());
  w.Key("visible");
  w.Bool(node.isVisible());
  Rect box = worldBox(node);
  w.Key("box");
  w.StartArray();
  writeNumber(w, box.origin.x);
  writeNumber(w, box.origin.y);
  writeNumber(w, box.size.width);
  writeNumber(w, box.size.height);
  w.EndArray();
  // The first matching type decides which extra keys appear, so a subclass of Sprite is written as
  // a sprite. Other nodes get none.
  if (auto sprite = dynamic_cast<const Sprite*>(&node)) {
    w.Key("picture");
    writeString(w, sprite->picturePath());
  } else if (auto button = dynamic_cast<const ImageButton*>(&node)) {
    w.Key("picture");
    // A button without this image still gets the key, with an empty string.
    writeString(w, button->normalImage() ? button->normalImage()->picturePath() : "");
    w.Key("pressedPicture");
    writeString(w, button->pressedImage() ? button->pressedImage()->picturePath() : "");
  } else if (auto label = dynamic_cast<const Label*>(&node)) {
    w.Key("text");
    writeString(w, label->text());
  } else if (auto web = dynamic_cast<const WebView*>(&node)) {
    w.Key("url");
    writeString(w, web->url());
    w.Key("scalesPageToFit");
    w.Bool(web->scalesPageToFit());
  }
  w.Key("children");
  w.StartArray();
  for (const Node* child : node.children()) writeNode(w, *child);
  w.EndArray();
  w.EndObject();
}

}  // namespace

std::string treeToJson(const Node* root, Size visibleSize) {
  rapidjson::StringBuffer buffer;
  Writer w(buffer);
  // Keeps pairs and boxes on one line while objects stay indented.
  w.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  w.StartObject();
  writePair(w, "visibleSize", visibleSize.width, visibleSize.height);
  w.Key("root");
  if (root) {
    writeNode(w, *root);
  } else {
    w.Null();
  }
  w.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace engine
