/*
 * Drives the engine's application services through the test harness: pause and close notices,
 * opening web pages, the local date and the defaults. Where the platform would act, a test
 * subscribes a callback or injects a function and then looks at what reached it. Refused addresses
 * are also followed through the errors the harness records.
 */
#include <gtest/gtest.h>

#include "engine/app/AppServices.h"
#include "testkit/Harness.h"

using namespace engine;

TEST(AppServices, RepeatedPauseNoticeIsRaisedOnce) {
  testkit::Harness h;
  auto& app = h.engine().app();
  std::vector<bool> seen;
  app.OnPause.Subscribe([&](bool p) { seen.push_back(p); });
  // The app starts unpaused, so the first true is a change. Of the five notices, the second and
  // fourth repeat the state before them, which leaves true, false, true.
  for (bool p : {true, true, false, false, true}) app.NotifyPause(p);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(app.paused());
}

TEST(AppServices, CloseIsRaisedOnceAndQuitIsRemembered) {
  testkit::Harness h;
  auto& app = h.engine().app();
  int closes = 0;
  app.OnClose.Subscribe([&] { ++closes; });
  EXPECT_FALSE(app.QuitRequested());
  app.NotifyClose();
  app.NotifyClose();
  EXPECT_EQ(closes, 1);
  app.Quit();
  EXPECT_TRUE(app.QuitRequested());
}

TEST(AppServices, OpenUrlPassesOnlyWebPages) {
  testkit::Harness h;
  auto& app = h.engine().app();
  std::vector<std::string> opened;
  // This opener reports success every time, so any false from OpenUrl below comes from the check
  // on the address.
  app.SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The address with a null byte gives its length, 20 characters plus the null and the x, because
  // a plain literal would end at the null and look like a good address.
  struct Case {
    std::string url;
    bool ok;
  } cases[] = {
      {"https://example.org/support", true},
      {"http://example.org", true},
      {"HTTPS://example.org/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"ftp://example.org", false},
      {"https://example.org/\nrm -rf", false},
      {"https://example.org/a b", false},
      {std::string("https://example.org/\0x", 22), false},
      {" https://example.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(app.OpenUrl(c.url), c.ok) << c.url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/support", "http://example.org",
                                              "HTTPS://example.org/a?b=c#d"}));
  // Three of the fourteen addresses pass, and each of the other eleven records one error.
  EXPECT_EQ(h.errors().size(), 11u);
  // One refused address contains a line break, which must not reach the error text and split it in
  // two.
  for (const auto& e : h.errors()) EXPECT_EQ(e.find('\n'), std::string::npos) << e;
}

TEST(AppServices, OpenUrlWithoutOpenerOrFailingOpenerIsFalse) {
  testkit::Harness h;
  auto& app = h.engine().app();
  EXPECT_FALSE(app.OpenUrl("https://example.org"));
  app.SetUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(app.OpenUrl("https://example.org"));
}

TEST(AppServices, LocalDateComesFromTheInjectedProvider) {
  testkit::Harness h;
  auto& app = h.engine().app();
  LocalDate fixed{2024, 2, 29, 6, 0, 0};
  // Captures fixed by reference, so the later change of hour shows that Now asks the provider on
  // every call and keeps no copy.
  app.SetDateProvider([&] { return fixed; });
  EXPECT_EQ(app.Now(), fixed);
  fixed.hour = 7;
  EXPECT_EQ(app.Now().hour, 7);
  // A null provider brings back the system clock.
  app.SetDateProvider(nullptr);
  LocalDate now = app.Now();  // the system clock: only its ranges are known
  EXPECT_GE(now.year, 2020);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
}

TEST(AppServices, Defaults) {
  testkit::Harness h;
  auto& app = h.engine().app();
  EXPECT_EQ(app.targetFrameRate, 60);
  EXPECT_TRUE(app.keepScreenOn);
  EXPECT_EQ(app.platformType(), PlatformType::PC);
  EXPECT_FALSE(app.versionText.empty());
}
