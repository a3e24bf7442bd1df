/* ls.cpp: the folder listings behind Windows names: read once a run, kept by the run's own changes */
#include "platform/ls.h"

#include <cerrno>
#include <dirent.h>
#include <unordered_map>
#include <vector>

#include "platform/jr.h"
#include "platform/nm.h"

/* the entries of a folder by folded name, in the order the folder lists them */
using dir_ls = std::unordered_map<std::string, std::vector<std::string>>;

/* the folder listings by their path from the root */
static std::unordered_map<std::string, dir_ls> &dir_tab()
{
  static std::unordered_map<std::string, dir_ls> t;
  return t;
}

void plat_reset() { dir_tab().clear(); }

/* a folder listed afresh shows the run's files as the run has left them */
static void ls_over(const std::string &key, dir_ls &ls)
{
  for (const auto &[path, e] : jr_tab()) {
    std::string dir, leaf;
    path_split(path, dir, leaf);
    if (dir_key(dir) != key)
      continue;
    std::vector<std::string> &v = ls[nm_fold(leaf)];
    std::erase(v, leaf);
    if (!e.tmp.empty())
      v.push_back(leaf);
    if (v.empty())
      ls.erase(nm_fold(leaf));
  }
}

/* the names of folder d, the hidden ones of the runs apart */
static void ls_read(DIR *d, dir_ls &ls, std::vector<std::string> &hid)
{
  while (struct dirent *e = readdir(d)) {
    std::string n = e->d_name;
    if (n.compare(0, 4, ".~gw") == 0)
      hid.push_back(n);
    else if (n != "." && n != "..")
      ls[nm_fold(n)].push_back(n);
  }
}

/* the listing of dir, read on its first use; nullptr when it cannot be read.
   A dead run met there is rolled back before the folder is read for the run */
static dir_ls *dir_get(const std::string &dir)
{
  std::string k = dir_key(dir);
  auto it = dir_tab().find(k);
  if (it != dir_tab().end())
    return &it->second;
  DIR *d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d)
    return nullptr; /* tried again next time: the folder may come later */
  dir_ls ls;
  std::vector<std::string> hid;
  ls_read(d, ls, hid);
  if (!hid.empty() && jr_meet(dir, hid)) { /* it may have changed other folders too */
    dir_tab().clear();
    ls.clear();
    hid.clear();
    rewinddir(d);
    ls_read(d, ls, hid);
  }
  closedir(d);
  ls_over(k, ls);
  return &(dir_tab()[k] = std::move(ls));
}

void ls_add(const std::string &path)
{
  std::string dir, leaf;
  path_split(path, dir, leaf);
  auto it = dir_tab().find(dir_key(dir));
  if (it == dir_tab().end())
    return; /* not listed yet: the listing will see it */
  std::vector<std::string> &v = it->second[nm_fold(leaf)];
  for (const std::string &n : v)
    if (n == leaf)
      return;
  v.push_back(leaf);
}

void ls_del(const std::string &path)
{
  std::string dir, leaf;
  path_split(path, dir, leaf);
  dir_tab().erase(dir_key(path)); /* a folder removed or moved takes its listing along */
  auto it = dir_tab().find(dir_key(dir));
  if (it == dir_tab().end())
    return;
  auto e = it->second.find(nm_fold(leaf));
  if (e == it->second.end())
    return;
  std::erase(e->second, leaf);
  if (e->second.empty())
    it->second.erase(e);
}

/* the entry of dir that matches name without case; the exact name first */
static std::string find_entry(const std::string &dir, const std::string &name)
{
  dir_ls *ls = dir_get(dir);
  if (!ls)
    return name;
  auto it = ls->find(nm_fold(name));
  if (it == ls->end())
    return name;
  for (const std::string &n : it->second)
    if (n == name)
      return name;
  return it->second.front();
}

bool path_of(const char *name, std::string &out)
{
  std::string p;
  if (!nm_sys(name, p)) {
    errno = EILSEQ;
    return false;
  }
  out.clear();
  size_t pos = 0;
  if (!p.empty() && p[0] == '/') {
    out.assign(1, '/'); /* not = "/", which g++ 12 takes for an overlapping copy */
    pos = 1;
  }
  while (pos <= p.size()) {
    size_t nx = p.find('/', pos);
    if (nx == std::string::npos)
      nx = p.size();
    std::string part = p.substr(pos, nx - pos);
    if (!part.empty()) {
      std::string dir = out;
      if (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
      std::string hit = (part == "." || part == "..") ? part : find_entry(dir, part);
      if (!out.empty() && out.back() != '/')
        out += '/';
      out += hit;
    }
    pos = nx + 1;
  }
  return true;
}

std::string plat_path(const char *name, bool create)
{
  (void)create; /* a created file takes the place of its same-name-but-case twin */
  cwd_keep ck;
  std::string out;
  return path_of(name, out) ? out : std::string();
}
