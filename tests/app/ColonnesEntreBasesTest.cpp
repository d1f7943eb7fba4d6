// The columns chosen for the lists and printouts belong to the base they were chosen on (its user's
// settings keep them): another base opened next in the same session, where this user chose nothing,
// shows its defaults, not the columns just ticked on the first.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "FenetreDemoEssai.h"
#include "basefile/OuvertureBase.h"
#include "dialogs/ColonnesListes.h"

namespace tvl {
namespace {

class ColonnesEntreBases : public essai_demo::FenetreSurDemo {};

bool Affichee(uint8_t genre, const char* nom) {
    return ChercherColonneListe(genre, nom) && (LigneCouranteColonnes().Drapeaux & kColonneAffichee);
}

TEST_F(ColonnesEntreBases, UneAutreBaseOuverteEnsuiteMontreSesDefauts) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    // a printout's column (the class pupils' sex) and a screen's (the guardians' country)
    struct Cas {
        uint8_t Genre;
        const char* Nom;
        bool Avant = false;
    } cas[] = {{12, "ColCEleveSexe"}, {9, "ColEleveNom"}, {13, "ColResponsablePays"}};
    for (Cas& c : cas) {
        ASSERT_TRUE(ChercherColonneListe(c.Genre, c.Nom)) << c.Nom;
        c.Avant = Affichee(c.Genre, c.Nom);
        ASSERT_TRUE(ModifierDrapeauxColonneListe(c.Genre, c.Nom, !c.Avant, kColonneAffichee));
        ASSERT_EQ(Affichee(c.Genre, c.Nom), !c.Avant);
    }
    // another copy of the demonstration base, where this user has no settings yet, opened as File >
    // Open does
    QTemporaryDir autre;
    const QFileInfo demo(TVL_BASE_DEMO);
    for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(fi.absoluteFilePath(), autre.filePath(fi.fileName())));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    ASSERT_TRUE(OuvrirBase(autre.filePath(demo.fileName()).toStdString(), false));
    ASSERT_TRUE(BaseChargee());
    for (const Cas& c : cas) EXPECT_EQ(Affichee(c.Genre, c.Nom), c.Avant) << c.Nom;
}

} // namespace
} // namespace tvl
