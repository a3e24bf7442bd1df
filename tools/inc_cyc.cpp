/* inc_cyc.cpp: prints the circles of the include graph of units (x.cpp and x.h
   are one unit; #include "..." lines outside tests/ and tools/); exit 1 when any */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using graph = std::map<std::string, std::set<std::string>>;

/* a folder of the tree that holds no program source */
static bool skip_dir(const fs::path &d, bool top)
{
  std::string n = d.filename().string();
  if (!n.empty() && n[0] == '.')
    return true;
  // Any folder holding CMakeCache.txt is skipped at every depth, while the four named folders are
  // skipped only when top is true, i.e. directly under the root.
  if (fs::exists(d / "CMakeCache.txt")) /* a build folder */
    return true;
  return top && (n == "tests" || n == "tools" || n == "examples" || n == "scripts");
}

static void scan(const fs::path &root, const fs::path &dir, graph &g)
{
  // Only quoted includes match, so angle-bracket headers never enter the graph.
  static const std::regex inc(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<fs::path> ents;
  for (const auto &e : fs::directory_iterator(dir))
    ents.push_back(e.path());
  // Sorting the entries fixes the scan order, so repeated runs print the same result.
  std::sort(ents.begin(), ents.end());
  for (const auto &p : ents) {
    if (fs::is_directory(p)) {
      if (!skip_dir(p, dir == root))
        scan(root, p, g);
      continue;
    }
    std::string ext = p.extension().string();
    if (ext != ".cpp" && ext != ".h")
      continue;
    std::string u = fs::relative(p, root).replace_extension().generic_string();
    auto &out = g[u];
    std::ifstream in(p);
    std::smatch m;
    for (std::string ln; std::getline(in, ln);)
      if (std::regex_search(ln, m, inc)) {
        // The target is normalized as written, not resolved against the including file's folder,
        // so it only matches a unit when written relative to the root.
        std::string t = fs::path(m[1].str()).lexically_normal().replace_extension().generic_string();
        if (t != u)
          out.insert(t);
      }
  }
}

/* strongly connected components of more than one unit (Tarjan) */
static std::vector<std::vector<std::string>> circles(const graph &g)
{
  std::map<std::string, int> idx, low;
  std::set<std::string> on;
  std::vector<std::string> st;
  std::vector<std::vector<std::string>> res;
  int n = 0;
  // idx is each unit's discovery number, low the smallest number reachable through units still on
  // the stack, and on marks stack membership.
  std::function<void(const std::string &)> visit = [&](const std::string &v) {
    idx[v] = low[v] = n++;
    st.push_back(v);
    on.insert(v);
    auto it = g.find(v);
    if (it != g.end())
      for (const auto &w : it->second) {
        if (!idx.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (on.count(w)) {
          low[v] = std::min(low[v], idx[w]);
        }
      }
    // Only a unit whose low equals its own idx roots a component; any other unit stays on the
    // stack for an ancestor to collect.
    if (low[v] != idx[v])
      return;
    std::vector<std::string> c;
    std::string w;
    do {
      w = st.back();
      st.pop_back();
      on.erase(w);
      c.push_back(w);
    } while (w != v);
    // One-unit components are dropped, since self-includes were never added as edges.
    if (c.size() > 1) {
      std::sort(c.begin(), c.end());
      res.push_back(c);
    }
  };
  for (const auto &[v, e] : g)
    if (!idx.count(v))
      visit(v);
  std::sort(res.begin(), res.end());
  return res;
}

int main(int argc, char **argv)
{
  fs::path root = argc > 1 ? argv[1] : ".";
  graph g;
  scan(root, root, g);
  auto cs = circles(g);
  if (cs.empty()) {
    printf("no circle: %zu units\n", g.size());
    return 0;
  }
  for (const auto &c : cs) {
    std::set<std::string> in(c.begin(), c.end());
    printf("circle of %zu units:\n", c.size());
    for (const auto &u : c) {
      printf("  %s ->", u.c_str());
      // u is already a key of g, so operator[] adds no unit and the count printed above stays
      // right.
      for (const auto &t : g[u])
        if (in.count(t))
          printf(" %s", t.c_str());
      printf("\n");
    }
  }
  return 1;
}
