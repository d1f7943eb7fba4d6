// The mail merge's saved output choice: its block of the per-base settings file read back whole or
// not at all (older file, block cut short, a part longer than this program writes), the two bytes of
// the older sidecar file, and the dialog opener with its callbacks.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "basefile/FichiersAnnexes.h"
#include "communication/DialoguePublipostage.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "platform/rtl/Stream.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"

namespace tvl {
namespace {

struct cpxValeurs {
    uint8_t imprimer, email;
    uint32_t pays;
    bool operator==(const cpxValeurs&) const = default;
};

cpxValeurs cpxActuelles() { return {ChoixPublipostageImprimer, ChoixPublipostageEmail, PaysParDefautLettres}; }
void cpxPoser(const cpxValeurs& v) {
    ChoixPublipostageImprimer = v.imprimer;
    ChoixPublipostageEmail = v.email;
    PaysParDefautLettres = v.pays;
}

// One size-prefixed part as the settings file holds it.
void cpxPartie(std::vector<uint8_t>& o, const std::vector<uint8_t>& octets) {
    const int32_t n = int32_t(octets.size());
    const auto* p = reinterpret_cast<const uint8_t*>(&n);
    o.insert(o.end(), p, p + 4);
    o.insert(o.end(), octets.begin(), octets.end());
}

class ChoixPublipostage_ : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(version_, ReglagesUtilisateur.Version, sizeof version_);
        annexe_ = VersionFichierAnnexe;
        avant_ = cpxActuelles();
    }
    void TearDown() override {
        std::memcpy(ReglagesUtilisateur.Version, version_, sizeof version_);
        VersionFichierAnnexe = annexe_;
        cpxPoser(avant_);
    }
    // The shell's block of the choice, as the settings file reader calls it.
    static const TBlocParametres* Bloc() {
        for (const TBlocParametres& b : RegistreCoquille().BlocsParametres())
            if (b.Cle == kBlocChoixPublipostage) return &b;
        return nullptr;
    }
    uint16_t version_[4]{};
    VersionAnnexe annexe_{};
    cpxValeurs avant_{};
};

// What is written is read back; the block sits after the print options' one in the settings file.
TEST_F(ChoixPublipostage_, EcritPuisRelu) {
    cpxPoser({0, 1, 42});
    rtl::MemoryStream flux;
    EcrireChoixPublipostage(flux);
    EXPECT_EQ(flux.Bytes().size(), 3u * 4 + 1 + 1 + 4);
    ChoixPublipostageParDefaut();
    flux.SetPosition(0);
    const uint16_t v[4] = {9, 0, 1, 6};
    ASSERT_TRUE(LireChoixPublipostage(flux, v));
    EXPECT_EQ(cpxActuelles(), (cpxValeurs{0, 1, 42}));

    const auto& blocs = RegistreCoquille().BlocsParametres();
    const auto rang = [&](const std::string& cle) {
        return std::find_if(blocs.begin(), blocs.end(), [&](const TBlocParametres& b) { return b.Cle == cle; }) - blocs.begin();
    };
    ASSERT_NE(Bloc(), nullptr);
    EXPECT_EQ(rang(kBlocChoixPublipostage), rang("ProprietesImpression") + 1) << "right after the print options";
}

// The block as the settings file hands it over: an older file, a block cut anywhere inside, give the
// defaults and nothing half-read; a part longer than expected gives its first bytes and the parts
// after it are still found.
TEST_F(ChoixPublipostage_, UnBlocAncienOuCourtDonneLesDefauts) {
    std::vector<uint8_t> complet;
    cpxPartie(complet, {0});
    cpxPartie(complet, {0});
    cpxPartie(complet, {7, 0, 0, 0});
    std::vector<uint8_t> long_;
    cpxPartie(long_, {0, 9, 9, 9});
    cpxPartie(long_, {1, 5});
    cpxPartie(long_, {3, 0, 0, 0, 0xFF, 0xFF});
    struct Cas {
        std::string nom;
        std::vector<uint8_t> octets;
        std::array<uint16_t, 4> version;
        bool lu;
        cpxValeurs attendu;
    };
    std::vector<Cas> cas = {
        {"whole", complet, {9, 0, 1, 6}, true, {0, 0, 7}},
        {"just at 5.0.0.0", complet, {5, 0, 0, 0}, true, {0, 0, 7}},
        {"older than 5.0.0.0", complet, {4, 9, 9, 9}, false, {1, 1, 0}},
        {"longer parts", long_, {9, 0, 1, 6}, true, {0, 1, 3}},
        {"empty", {}, {9, 0, 1, 6}, false, {1, 1, 0}},
    };
    // every cut inside the block
    for (size_t n = 1; n < complet.size(); ++n)
        cas.push_back({"cut at " + std::to_string(n), std::vector<uint8_t>(complet.begin(), complet.begin() + long(n)),
                       {9, 0, 1, 6}, false, {1, 1, 0}});
    ASSERT_NE(Bloc(), nullptr);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::copy(c.version.begin(), c.version.end(), ReglagesUtilisateur.Version);
        cpxPoser({0, 0, 99});
        rtl::MemoryStream flux(c.octets);
        EXPECT_EQ(Bloc()->Lire(flux, Bloc()->Version), c.lu);
        EXPECT_EQ(cpxActuelles(), c.attendu);
        // the reader alone takes nothing from a block it refuses
        cpxPoser({1, 1, 99});
        rtl::MemoryStream seul(c.octets);
        EXPECT_EQ(LireChoixPublipostage(seul, ReglagesUtilisateur.Version), c.lu);
        if (!c.lu) {
            EXPECT_EQ(cpxActuelles(), (cpxValeurs{1, 1, 99}));
        }
    }
}

// The older sidecar file keeps the two flags as two bytes from 5.0.0.0 on; before, or cut, nothing
// is taken. The country is not there.
TEST_F(ChoixPublipostage_, LeFichierAnnexe) {
    struct Cas {
        const char* nom;
        VersionAnnexe version;
        std::vector<uint8_t> octets;
        cpxValeurs attendu;
    } cas[] = {
        {"5.0.0.0", {5, 0, 0, 0}, {0, 1}, {0, 1, 55}},
        {"later", {8, 0, 2, 0}, {1, 0, 9}, {1, 0, 55}},
        {"older", {4, 0, 9, 0}, {0, 0}, {1, 1, 55}},
        {"one byte", {6, 0, 0, 0}, {0}, {1, 1, 55}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        VersionFichierAnnexe = c.version;
        cpxPoser({1, 1, 55});
        rtl::MemoryStream flux(c.octets);
        LireChoixPublipostageAnnexe(flux);
        EXPECT_EQ(cpxActuelles(), c.attendu);
    }
}

// Not shown: true at once, neither callback runs. Shown: the show callback sees the dialog, the
// close one runs whatever closes it, and the answer tells OK from going back.
TEST_F(ChoixPublipostage_, LOuvertureDuDialogue) {
    int montre = 0, ferme = 0, vus = 0;
    {
        test::Repondeur<TFicheDialoguePublipostage> r([&](TFicheDialoguePublipostage*) { ++vus; });
        EXPECT_TRUE(AfficherDialoguePublipostage(
            false, [&](TFicheDialoguePublipostage&) { ++montre; }, [&](TFicheDialoguePublipostage&) { ++ferme; }));
        QTest::qWait(50);
    }
    EXPECT_EQ(vus, 0);
    EXPECT_EQ(montre + ferme, 0);

    for (const bool continuer : {true, false}) {
        SCOPED_TRACE(continuer);
        ChoixPublipostageParDefaut();
        bool choix1 = false;
        test::Repondeur<TFicheDialoguePublipostage> r([&](TFicheDialoguePublipostage* f) {
            QTest::mouseClick(f->Choix1, Qt::LeftButton, {}, QPoint(6, 10));
            QTest::mouseClick(continuer ? f->ButtonImprimer : f->ButtonRetour, Qt::LeftButton);
        });
        montre = ferme = 0;
        const bool ok = AfficherDialoguePublipostage(
            true,
            [&](TFicheDialoguePublipostage& f) {
                ++montre;
                (ChoixPublipostageImprimer ? f.Choix0 : f.Choix1)->setChecked(true);
            },
            [&](TFicheDialoguePublipostage& f) {
                ++ferme;
                choix1 = f.Choix1->isChecked();
            });
        EXPECT_EQ(ok, continuer);
        EXPECT_EQ(montre, 1);
        EXPECT_EQ(ferme, 1);
        EXPECT_TRUE(choix1);
    }
}

} // namespace
} // namespace tvl
