// The letter templates of the demonstration base, as the program's screens read them: the standard
// templates made for the supervisor's base, and the "Lettre" column of a follow-up's letters, which
// reads its template's label through communication, before and after the base is saved, renamed in
// between and opened again.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <string>
#include <vector>

#include "BaseDemoEssai.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {

class LettresTypesDemo : public essai_demo::BaseDemoOuverte {
protected:
    // The letter texts of the first absence's letters in the information window's rows.
    static std::vector<std::string> Lettres(uint32_t absence) {
        ObjetInfosDiverses objet;
        objet.GenreFait = 0;
        objet.Fait = absence;
        std::vector<std::string> t;
        for (const LigneInfosDiverses& l : ConstruireLignesInfosDiverses(kInfosCourriersEnvoyes, objet)) t.push_back(l.TexteA);
        return t;
    }
};

TEST_F(LettresTypesDemo, LaColonneLettreDesSuivisLitLeModele) {
    ASSERT_EQ(LettresTypesCompter(), 19u) << "the standard templates of the supervisor's base";
    ASSERT_TRUE(TrouverLettreTypeParLibelle("1er envoi-Absence"));
    const uint32_t lettre = NumeroCourant(UniteLettresTypes());
    EXPECT_EQ(LettreTypeCourante().Categorie, 1);
    EXPECT_TRUE(LettreTypeEstProtegee());

    ASSERT_TRUE(StockageAllerAuPremier(UniteAbsences().Table(), 0));
    const uint32_t absence = NumeroCourant(UniteAbsences());
    const std::vector<uint32_t> suivis = SuivisDuFait(kSuiviAbsence, absence);
    ASSERT_FALSE(suivis.empty());
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), suivis.front()));
    ASSERT_TRUE(ModifierActionSuivi(ActionDeSuiviCourrier()));
    ASSERT_TRUE(ModifierDateSuivi(46000));
    ASSERT_TRUE(ModifierLettreTypeSuivi(lettre));
    EXPECT_EQ(Lettres(absence), std::vector<std::string>{"1er envoi-Absence"});

    ASSERT_TRUE(StockageAllerAuRecord(UniteLettresTypes().Table(), lettre));
    ASSERT_TRUE(ModifierLibelleLettreType("Premier courrier"));
    EXPECT_EQ(Lettres(absence), std::vector<std::string>{"Premier courrier"});

    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    ASSERT_TRUE(TrouverLettreTypeParLibelle("Premier courrier"));
    EXPECT_EQ(NumeroCourant(UniteLettresTypes()), lettre);
    EXPECT_EQ(Lettres(absence), std::vector<std::string>{"Premier courrier"});
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
