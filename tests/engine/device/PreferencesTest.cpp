/*
 * Checks that stored preferences survive saving and reading, damaged files and a process killed in
 * the middle of a write. Each test writes through one Preferences object and reads through a fresh
 * one, so what is compared comes from the file and not from memory.
 */
#include "engine/device/Preferences.h"
#include "engine/core/Files.h"
#include "support/WorldTest.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

class PreferencesTest : public WorldTest {
protected:
    const std::filesystem::path file = folder.Path() / "stored.json";
};

TEST_F(PreferencesTest, SavedValuesComeBackWithTheirTypes)
{
    Preferences written(file);
    written.SetString("name", "ぬいぐるみ \"1\"\n");
    written.SetString("digits", "12");
    written.SetInt("count", -7);
    written.SetFloat("whole", 2);
    written.SetInt("gone", 1);
    written.Delete("gone");
    written.Save();
    written.SetInt("unsaved", 1);

    const Preferences read(file);
    EXPECT_EQ(read.GetString("name"), "ぬいぐるみ \"1\"\n");
    EXPECT_EQ(read.GetInt("count"), -7);
    EXPECT_EQ(read.GetFloat("whole"), 2);
    // The type is part of what is stored: a float of 2 is not an integer, and digits in a string
    // are not a number, so both fall back to the default of 9.
    EXPECT_EQ(read.GetInt("whole", 9), 9);
    EXPECT_EQ(read.GetInt("digits", 9), 9);
    EXPECT_FALSE(read.Has("gone"));
    EXPECT_FALSE(read.Has("unsaved"));
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnderANameOfItsOwn)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"({"texts": {"a": "b)", ".damaged"}, {"", ".damaged2"}, {R"({"integers": {"a": "x"}})", ".damaged3"}};
    for (const auto& [bytes, ending] : cases) {
        WriteFileOrThrow(file, bytes);
        Preferences preferences(file);
        EXPECT_FALSE(preferences.Has("a"));
        preferences.SetInt("b", 1);
        preferences.Save();
        // The damaged bytes are kept under the first free ending, so a later fault does not
        // overwrite an earlier one, and the store is usable again at once.
        EXPECT_EQ(ReadFile(file.string() + ending), bytes);
        EXPECT_EQ(Preferences(file).GetInt("b"), 1);
    }
}

TEST_F(PreferencesTest, AKillDuringAWriteLeavesOneWholeState)
{
    const auto save = [this](int round) {
        Preferences preferences(file);
        preferences.SetInt("round", round);
        preferences.SetString("text", std::string(50'000, 'x') + std::to_string(round));
        preferences.Save();
    };
    // Gives the file a whole first state, in case the child is killed before it finishes a save.
    save(0);
    for (int attempt = 1; attempt <= 10; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // In the child this loop has no end, so it never returns into the test runner. In the
        // parent the condition is false from the start.
        for (int round = 1; writer == 0; ++round)
            save(round);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * attempt));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Preferences read(file);
        // Number and text come from the same save only if they agree. The "x" in front keeps round
        // 2 from matching a text that ends in 12.
        ASSERT_TRUE(read.GetString("text").ends_with("x" + std::to_string(read.GetInt("round", -1))));
    }
}

} // namespace
} // namespace engine
