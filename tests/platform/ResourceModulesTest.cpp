/*
 * Covers resource modules from memory image to loaded file, then the HTTP download. An image is
 * built from name and data pairs and must parse back to the same list; written to disk, it is
 * loaded through counted handles, zero meaning failure. The HTTP test runs against a local server
 * whose handler picks a reply by path, so each failure is produced on purpose.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <thread>

#include "ServeurHttpEssai.h"
#include "platform/net/HttpGet.h"
#include "platform/windows/ResourceModules.h"

namespace tvl::win {
namespace {

std::string Chemin(const QTemporaryDir& d, const char* nom) { return (d.path() + "/" + nom).toStdString(); }

TEST(ModulesDeRessources, ImageAllerRetourEtImagesAbimees) {
    // The explicit length keeps the NUL inside the data, which shows that entries are not cut at a
    // terminator.
    const ResourceList r{{"CHAINES", "<chaine cle=\"a\">b</chaine>"}, {"DRC", std::string("x\0y", 3)}};
    const std::string image = BuildModuleImage(r);
    ResourceList lu;
    ASSERT_TRUE(ParseModuleImage(image, lu));
    EXPECT_EQ(lu, r);
    // Cut anywhere, grown by a byte, or of another kind: not a module.
    for (size_t n : {size_t{0}, size_t{7}, size_t{12}, image.size() - 1}) EXPECT_FALSE(ParseModuleImage(image.substr(0, n), lu)) << n;
    EXPECT_FALSE(ParseModuleImage(image + "z", lu));
    EXPECT_FALSE(ParseModuleImage("<!DOCTYPE html><html></html>", lu));
    // The length stays right here, so the refusal has to come from the altered bytes themselves.
    std::string compteFou = image;
    compteFou[8] = '\xFF';
    compteFou[11] = '\x7F';
    EXPECT_FALSE(ParseModuleImage(compteFou, lu));
}

TEST(ModulesDeRessources, ChargementPartageEtFichierRemplace) {
    QTemporaryDir d;
    const std::string f = Chemin(d, "m.tlr");
    ASSERT_TRUE(WriteModuleFile(f, {{"Chaines", "un"}}));
    const ModuleHandle h = LoadDataModule(f);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(LoadDataModule(f), h);
    // Two loads of the unchanged file share one handle, so it takes two frees to reach zero; a
    // third returns false.
    EXPECT_EQ(ModuleReferenceCount(h), 2);
    std::string data;
    EXPECT_TRUE(FindRawResource(h, "CHAINES", data));  // names ignore case
    EXPECT_EQ(data, "un");
    EXPECT_FALSE(FindRawResource(h, "DRC", data));
    // Another file under the same name is another module.
    ASSERT_TRUE(WriteModuleFile(f, {{"CHAINES", "deux"}}));
    // The old handle is still held at this point, so the new content must get a handle of its own
    // rather than the one already loaded.
    const ModuleHandle h2 = LoadDataModule(f);
    ASSERT_NE(h2, 0u);
    EXPECT_NE(h2, h);
    EXPECT_TRUE(FindRawResource(h2, "CHAINES", data));
    EXPECT_EQ(data, "deux");
    EXPECT_TRUE(FreeDataModule(h));
    EXPECT_TRUE(FreeDataModule(h));
    EXPECT_EQ(ModuleReferenceCount(h), 0);
    EXPECT_FALSE(FreeDataModule(h));
    EXPECT_TRUE(FreeDataModule(h2));

    std::ofstream(Chemin(d, "pas-un-module.tlr")) << "MZ\x90";
    EXPECT_EQ(LoadDataModule(Chemin(d, "pas-un-module.tlr")), 0u);
    EXPECT_EQ(LoadDataModule(Chemin(d, "absent.tlr")), 0u);
}

TEST(HttpGet, ReponseCompleteIncompleteOuEnErreur) {
    essai::ServeurHttpEssai serveur([](const std::string& chemin) -> std::string {
        if (chemin == "/bon") return essai::ServeurHttpEssai::Ok("contenu");
        // The header announces 100 bytes but only 10 follow. The result must be a failure with an
        // empty body, not the partial text.
        if (chemin == "/coupe") return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ntrop court";
        if (chemin == "/lent") {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            return essai::ServeurHttpEssai::Ok("tard");
        }
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    });
    net::HttpGetOptions o;
    // The slow reply sleeps 1500 ms, beyond this 1000 ms limit.
    o.totalTimeoutMs = 1000;
    net::HttpGetResult r = net::HttpGet(serveur.Adresse() + "bon", o);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "contenu");
    r = net::HttpGet(serveur.Adresse() + "coupe", o);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
    r = net::HttpGet(serveur.Adresse() + "absent", o);
    EXPECT_FALSE(r.ok);
    // An error reply still reports its status, although ok is false.
    EXPECT_EQ(r.status, 404);
    r = net::HttpGet(serveur.Adresse() + "lent", o);
    EXPECT_FALSE(r.ok);
    // "contenu" has 7 bytes, so a limit of 3 turns the earlier success into a failure.
    o.maxBytes = 3;
    EXPECT_FALSE(net::HttpGet(serveur.Adresse() + "bon", o).ok);
}

} // namespace
} // namespace tvl::win
