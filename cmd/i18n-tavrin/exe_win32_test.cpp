// What Windows reads of the built tavrin.exe itself, through the calls that
// Explorer's Properties and PowerShell's VersionInfo make: the version
// information, and the application manifest that the loader reads. The
// build puts both in from windows/tavrin.rc.in and windows/tavrin.manifest.in.

#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>  // std::isdigit
#include <fstream>
#include <iterator>  // std::istreambuf_iterator
#include <string>
#include <vector>

#include "base/wide.hpp"

namespace {

const std::wstring kExe = base::Widen(TAVRIN_EXE);

// The four numbers Windows shows for TAVRIN_VERSION: "v4.1.1" is 4.1.1.0.
std::vector<unsigned> versionNumbers() {
  std::vector<unsigned> numbers;
  const std::string text = TAVRIN_VERSION;
  std::size_t at = text.rfind('v', 0) == 0 ? 1 : 0;
  // Stops at the fourth number or the first character that is not a digit, so "v4.1.1-rc.2" gives
  // 4, 1, 1 and the rest is ignored.
  while (numbers.size() < 4 && at < text.size() &&
         std::isdigit(static_cast<unsigned char>(text[at]))) {
    unsigned n = 0;
    for (;
         at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
         ++at) {
      n = n * 10 + static_cast<unsigned>(text[at] - '0');
    }
    numbers.push_back(n);
    // Without this step the outer loop would meet the dot and end after one number.
    if (at < text.size() && text[at] == '.') {
      ++at;
    }
  }
  numbers.resize(4, 0);
  return numbers;
}

// Reads the version block once, in the constructor, and answers queries from it. An empty block_
// stands for any failure, so ok() must hold before the queries mean anything. The pointer from
// Fixed() leads into block_ and is good only while the object lives.
class VersionInfo {
 public:
  VersionInfo() {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(kExe.c_str(), &ignored);
    if (size != 0) {
      block_.resize(size);
      if (!GetFileVersionInfoW(kExe.c_str(), 0, size, block_.data())) {
        // The buffer already has its size here; emptying it is what makes ok() report the failed
        // read.
        block_.clear();
      }
    }
  }
  bool ok() const { return !block_.empty(); }

  const VS_FIXEDFILEINFO* Fixed() const {
    void* p = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block_.data(), L"\\", &p, &size) ||
        size < sizeof(VS_FIXEDFILEINFO)) {
      return nullptr;
    }
    return static_cast<const VS_FIXEDFILEINFO*>(p);
  }

  // A value of the US English, Unicode string table, or "<none>".
  std::string Text(const std::wstring& name) const {
    void* p = nullptr;
    UINT size = 0;
    // The table's key is language and code page in hexadecimal: 0409, then 04B0, which is 1200,
    // the same pair that Translation() returns.
    const std::wstring key = L"\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueW(block_.data(), key.c_str(), &p, &size)) {
      return "<none>";
    }
    std::wstring value(static_cast<const wchar_t*>(p), size);
    // The length reported for a string counts its terminating NUL, which would make the comparison
    // with the expected text fail.
    while (!value.empty() && value.back() == L'\0') {
      value.pop_back();
    }
    return base::Narrow(value);
  }

  // Language and code page as consecutive words. The size is in bytes here, not characters as in
  // Text(): one pair is 4 bytes, hence 2 words.
  std::vector<WORD> Translation() const {
    void* p = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block_.data(), L"\\VarFileInfo\\Translation", &p,
                        &size)) {
      return {};
    }
    const WORD* words = static_cast<const WORD*>(p);
    return std::vector<WORD>(words, words + size / sizeof(WORD));
  }

 private:
  std::vector<char> block_;
};

TEST(ExeResourcesTest, VersionInformationFromTheBuild) {
  const VersionInfo info;
  ASSERT_TRUE(info.ok()) << GetLastError();
  const VS_FIXEDFILEINFO* fixed = info.Fixed();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const std::vector<unsigned> want = versionNumbers();
  const std::vector<unsigned> file = {
      HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
      HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
  const std::vector<unsigned> product = {
      HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
      HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS)};
  EXPECT_EQ(file, want);
  EXPECT_EQ(product, want);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  // TAVRIN_VERSION without its "v".
  std::string version = TAVRIN_VERSION;
  if (version.rfind('v', 0) == 0) {
    version.erase(0, 1);
  }
  const struct {
    const wchar_t* name;
    std::string want;
  } texts[] = {
      {L"ProductName", "tavrin"},          {L"FileDescription", TAVRIN_SUMMARY},
      {L"OriginalFilename", "tavrin.exe"}, {L"InternalName", "tavrin"},
      {L"CompanyName", TAVRIN_VENDOR},     {L"FileVersion", version},
      {L"ProductVersion", version},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(base::Narrow(t.name));
    EXPECT_EQ(info.Text(t.name), t.want);
  }
  // US English, Unicode: the table above is the one Windows shows.
  EXPECT_EQ(info.Translation(), (std::vector<WORD>{0x0409, 1200}));
}

// Called once per resource name, with the caller's vector passed through param. A name is either a
// small integer in pointer form or a real string; a string is recorded as all ones, so it can't
// match the expected ID 1. Returning TRUE keeps the enumeration going, so that extra manifests are
// seen too.
BOOL CALLBACK collectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) {
  auto* names = reinterpret_cast<std::vector<ULONG_PTR>*>(param);
  names->push_back(IS_INTRESOURCE(name) ? reinterpret_cast<ULONG_PTR>(name)
                                        : ~ULONG_PTR{0});
  return TRUE;
}

TEST(ExeResourcesTest, TheManifestIsTheOneTheBuildMade) {
  // Mapped as data, the executable's resources can be read without running any of its code.
  HMODULE module =
      LoadLibraryExW(kExe.c_str(), nullptr,
                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr) << GetLastError();
  // One manifest, the one a process starts with
  // (CREATEPROCESS_MANIFEST_RESOURCE_ID).
  std::vector<ULONG_PTR> names;
  // Type 24 is RT_MANIFEST. The result needs no check: if nothing is enumerated, names stays empty
  // and the comparison fails.
  EnumResourceNamesW(module, MAKEINTRESOURCEW(24), collectName,
                     reinterpret_cast<LONG_PTR>(&names));
  EXPECT_EQ(names, std::vector<ULONG_PTR>{1});
  std::string manifest;
  if (HRSRC found =
          FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (HGLOBAL loaded = LoadResource(module, found)) {
      // Copied out because the locked pointer leads into the mapping that FreeLibrary releases. If
      // a lookup fails, manifest stays empty and differs from the source below.
      manifest.assign(static_cast<const char*>(LockResource(loaded)),
                      SizeofResource(module, found));
    }
  }
  FreeLibrary(module);

  // Binary mode keeps line endings as they are, since the comparison is byte for byte.
  std::ifstream source(TAVRIN_MANIFEST, std::ios::binary);
  ASSERT_TRUE(source) << TAVRIN_MANIFEST;
  const std::string want((std::istreambuf_iterator<char>(source)),
                         std::istreambuf_iterator<char>());
  EXPECT_EQ(manifest, want);
  // What it asks of Windows.
  for (
      const char* part : {
          R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
          // Windows 10 and 11
          R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",
          R"(<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>)",
      }) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
}

}  // namespace
