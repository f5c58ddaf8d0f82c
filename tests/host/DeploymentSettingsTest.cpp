// The role password read from the deployment's configuration file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "host/DeploymentSettings.h"

namespace kavri::test {
namespace {

TEST(DeploymentSettings, RolePasswordFromTheConfigurationFile) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("kavri"));
    setenv("XDG_CONFIG_HOME", home.path().toUtf8().constData(), 1);
    unsetenv("KAVRI_ROLE_PASSWORD");
    struct Case {
        const char* content;  // nullptr: no file
        std::optional<QString> password;
    };
    const Case cases[] = {
        {nullptr, std::nullopt},
        {"role_password=K7QX2M9P4R8T1V6W3Y5Z0A2B4C6D8\n", QStringLiteral("K7QX2M9P4R8T1V6W3Y5Z0A2B4C6D8")},
        {"; the library's role\n[General]\nrole_password=ABC123\n", QStringLiteral("ABC123")},
        {"role_password=\"a,b;c\"\n", QStringLiteral("a,b;c")},
        {"other=1\n", std::nullopt},
    };
    const QString file = home.filePath("kavri/dda.conf");
    for (const Case& c : cases) {
        QFile::remove(file);
        if (c.content) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        EXPECT_EQ(RolePassword(), c.password) << (c.content ? c.content : "no file");
    }
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("role_password=a,b\n");
    }
    EXPECT_THROW(RolePassword(), std::runtime_error) << "an unquoted comma";
    setenv("KAVRI_ROLE_PASSWORD", "FROMENV", 1);
    EXPECT_EQ(RolePassword(), QStringLiteral("FROMENV"));
    unsetenv("KAVRI_ROLE_PASSWORD");
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace kavri::test
