// A station killed dead in the middle of a bracket of many changes, at chosen steps of its writing:
// another station that opens the base afterwards finds it as it was before the bracket or as the
// bracket left it, whole, never a part of it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <utility>
#include <vector>
#include <set>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class Station : public tvl::test::ProcessusStation {
public:
    Station() : ProcessusStation(TVL_STATION_TABLES) {}
};

constexpr int kEleves = 30;

std::string NomEleve(int i) { return "ELEVE" + std::string(1, char('A' + i / 10)) + std::string(1, char('A' + i % 10)); }

// One base shared by the cases: a class, a subject, its service and test, 30 pupils each with a
// mark in it; copied afresh for every step at which a station is killed.
class ArretBrutal : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        modele = new QTemporaryDir;
        Station s;
        ASSERT_EQ(s.Demander("ouvrir " + Base(modele->path().toStdString()) + " MODELE"), "ok");
        ASSERT_EQ(s.Demander("classe 6A"), "ok");
        ASSERT_EQ(s.Demander("matiere Histoire HIST"), "ok");
        for (int i = 0; i < kEleves; ++i) ASSERT_EQ(s.Demander("eleve " + NomEleve(i) + " Prenom"), "ok");
        devoir = s.Demander("devoir_classe 6A HIST 0");
        ASSERT_NE(devoir, "ko");
        for (int i = 0; i < kEleves; ++i) ASSERT_EQ(s.Demander("note " + NomEleve(i) + " " + devoir + " " + std::to_string(1024 + 64 * i)), "ok");
        ASSERT_EQ(s.Demander("fermer"), "ok");
    }
    static void TearDownTestSuite() {
        delete modele;
        modele = nullptr;
    }
    static std::string Base(const std::string& dossier) { return dossier + "/base.TVL"; }

    // A fresh copy of the shared base; its path.
    std::string Copie() {
        const std::string d = copies.path().toStdString() + "/" + std::to_string(++numero);
        std::filesystem::copy(modele->path().toStdString(), d, std::filesystem::copy_options::recursive);
        return Base(d);
    }
    // What a station that opens the base finds in it.
    static std::string Etat(const std::string& base) {
        Station b;
        if (b.Demander("ouvrir " + base + " LECTEUR") != "ok") return "(ouverture refusée)";
        return b.Demander("etat");
    }
    // The steps of writing the order's bracket, and the base as the order leaves it.
    static std::pair<std::string, std::string> Deroulement(const std::string& base, const std::string& ordre) {
        Station a;
        EXPECT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
        EXPECT_EQ(a.Demander("arret_a 0"), "ok");
        EXPECT_EQ(a.Demander(ordre), "ok");
        const std::string etapes = a.Demander("etapes");
        EXPECT_EQ(a.Demander("fermer"), "ok");
        return {etapes, Etat(base)};
    }
    // The steps worth a kill: the first, middle and last of each run of one kind, and past the end.
    static std::set<size_t> Points(const std::string& etapes) {
        std::set<size_t> points{etapes.size() + 1};
        for (size_t debut = 0; debut < etapes.size();) {
            size_t fin = debut;
            while (fin < etapes.size() && etapes[fin] == etapes[debut]) ++fin;
            points.insert({debut + 1, (debut + fin + 1) / 2, fin});
            debut = fin;
        }
        return points;
    }

    // Kills the station at each chosen step of the order; the base is then the one before or the
    // one after, the one after once the journal is written, and no journal is left to commit. The
    // steps run side by side, each on its own copy.
    void VerifierArrets(const std::string& ordre, size_t changementsMinimum) {
        const std::string avant = Etat(Copie());
        const auto [etapes, apres] = Deroulement(Copie(), ordre);
        ASSERT_NE(avant, apres);
        ASSERT_GE(std::count(etapes.begin(), etapes.end(), 'c'), static_cast<std::ptrdiff_t>(changementsMinimum)) << etapes;
        // the changes, then the journal written, committed, the notices, the application marked,
        // each record into its file, the journal removed: one bracket, one commit
        ASSERT_EQ(std::count(etapes.begin(), etapes.end(), 'j'), 1) << etapes;
        ASSERT_NE(etapes.find("cjeamt"), std::string::npos) << etapes;
        ASSERT_EQ(etapes.back(), 'f') << etapes;
        // the journal's bytes are all written at its step: a process that dies keeps what it wrote
        // (a power cut might not, and a journal that does not check out sends the base back)
        const size_t ecrit = etapes.find('j') + 1;
        std::vector<std::pair<size_t, std::future<std::string>>> arrets;
        for (size_t k : Points(etapes)) {
            const std::string base = Copie();
            arrets.emplace_back(k, std::async(std::launch::async, [k, base, ordre, n = etapes.size()]() -> std::string {
                {
                    Station a;
                    if (a.Demander("ouvrir " + base + " A") != "ok" || a.Demander("arret_a " + std::to_string(k)) != "ok")
                        return "(station refusée)";
                    const std::string reponse = a.Demander(ordre);
                    if (reponse != (k <= n ? "(fin)" : "ok")) return "answered " + reponse;
                }
                const std::string trouve = Etat(base);
                // the journal stays beside the base, its opening mark wiped once used
                std::ifstream journal(std::filesystem::path(base).replace_extension(".JRN"), std::ios::binary);
                std::string marque(8, '\0');
                if (journal && journal.read(marque.data(), 8) && (marque == "TVLJRN01" || marque == "TVLJRNAP")) return "journal left armed: " + trouve;
                return trouve;
            }));
        }
        for (auto& [k, f] : arrets) EXPECT_EQ(f.get(), k < ecrit ? avant : apres) << "killed at step " << k << " of " << etapes;
    }

    QTemporaryDir copies;
    int numero = 0;
    static inline QTemporaryDir* modele = nullptr;
    static inline std::string devoir;
};

// Every mark of the test changed in one bracket (with the test's statistics each time).
TEST_F(ArretBrutal, NotesDUnDevoirChangeesEnUnCrochet) { VerifierArrets("changer_notes " + devoir + " 4000", kEleves); }

// The test deleted: its statistics leave the teacher's, its marks, its links, then the test.
TEST_F(ArretBrutal, SuppressionDUnDevoir) { VerifierArrets("supprimer_devoir " + devoir, kEleves + 1); }

// Every pupil deleted, each with its marks and what else hangs on it.
TEST_F(ArretBrutal, SuppressionDesElevesEnCascade) { VerifierArrets("supprimer_eleves", 2 * kEleves); }

} // namespace
