#include "platform/secrets/SecretStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <qt6keychain/keychain.h>

namespace tvl::secrets {

namespace {

constexpr const char* kSecretService = "Tavelin";
// A store that does not answer within this delay counts as absent for the rest of the run.
constexpr int kSecretDelayMs = 5000;

std::map<std::string, std::string>& SecretMemory() {
    static std::map<std::string, std::string> m;
    return m;
}

bool secretStoreAbsent = false;

// Runs the job until it ends or the delay passes; its error, or OtherError when it did not end.
// The job deletes itself once finished, also after a delay passed: a late answer finds no caller.
QKeychain::Error SecretRun(QKeychain::Job* job, const std::function<void(QKeychain::Job*)>& onDone) {
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool done = false;
    QKeychain::Error error = QKeychain::OtherError;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
        done = true;
        error = j->error();
        if (error == QKeychain::NoError && onDone) onDone(j);
        loop.quit();
    });
    QTimer::singleShot(kSecretDelayMs, &loop, &QEventLoop::quit);
    job->start();
    if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done ? error : QKeychain::OtherError;
}

bool SecretStoreUsable() { return !secretStoreAbsent && QCoreApplication::instance(); }

// Whatever the store answered but "not found" means it is not there for us.
void SecretNote(QKeychain::Error error) {
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) secretStoreAbsent = true;
}

} // namespace

std::optional<std::string> Read(const std::string& name) {
    auto& memory = SecretMemory();
    if (const auto it = memory.find(name); it != memory.end()) return it->second;
    if (!SecretStoreUsable()) return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(kSecretService);
    job->setKey(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    std::optional<std::string> value;
    const QKeychain::Error error = SecretRun(job, [&](QKeychain::Job* j) {
        const QByteArray bytes = static_cast<QKeychain::ReadPasswordJob*>(j)->binaryData();
        value = std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    });
    SecretNote(error);
    if (value) memory[name] = *value;
    return value;
}

bool Write(const std::string& name, const std::string& value) {
    SecretMemory()[name] = value;
    if (!SecretStoreUsable()) return false;
    auto* job = new QKeychain::WritePasswordJob(kSecretService);
    job->setKey(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    job->setBinaryData(QByteArray(value.data(), static_cast<qsizetype>(value.size())));
    const QKeychain::Error error = SecretRun(job, {});
    SecretNote(error);
    return error == QKeychain::NoError;
}

void Erase(const std::string& name) {
    SecretMemory().erase(name);
    if (!SecretStoreUsable()) return;
    auto* job = new QKeychain::DeletePasswordJob(kSecretService);
    job->setKey(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    const QKeychain::Error error = SecretRun(job, {});
    // a secret never written is no sign of a missing store
    if (error != QKeychain::CouldNotDeleteEntry) SecretNote(error);
}

bool StoreAnswers() { return SecretStoreUsable(); }

void ForgetMemory() { SecretMemory().clear(); }

} // namespace tvl::secrets
