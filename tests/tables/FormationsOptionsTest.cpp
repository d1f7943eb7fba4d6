// Specialities, sectors of activity, options and their links with each other and with the
// receiving establishments: records written by hand, the sectors of a new base, the labels of an
// option, and what each deletion takes with it as the journal sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiOrientation.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/OctetsHex.h"
#include "tables/orientation/CascadesOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/orientation/TvlSecteurDActivite.h"
#include "tables/orientation/TvlFormationsOrientation.h"

using namespace tvl;

namespace {

using essai::Disque;
using essai::Joindre;
using essai::JournalCommandesCourantes;

// Builds small orientation tables, then checks what loading, creating and deleting do to them and
// to the links between them. Records come either from bytes laid by hand or from the creation
// functions, which leave the new record current; lookups also set the current record, and the
// deletions act on it. Tests therefore position a table before they delete. Two kinds of number
// circulate: the record number returned by the fixture's helper, and the ident stored inside the
// records and used by the byte images.
class FormationsOptions : public essai::BaseOrientation {
protected:
    // The creation is an argument, so it has already run when the body starts, and the table's
    // current record is the new one. That is why its number can be read here without a search. The
    // result is a record number, not an ident.
    static uint32_t Nouveau(bool cree, TUniteTable& (*unite)()) {
        EXPECT_TRUE(cree);
        return NumeroCourant(unite());
    }
};

// The journal line expected for one deletion command, to be compared with what the journal
// collected.
std::string Supprime(uint32_t code) { return essai::LigneJournal(code, 2); }

TEST_F(FormationsOptions, OctetsDesFormationsSecteursEtOptions) {
    const uint32_t gt = Nouveau(OrientationsCreer("2GT", 2), UniteOrientations);
    // The byte images name the orientation by its ident, so the record number has to be converted
    // first.
    const uint32_t io = Ident(UniteOrientations(), gt);
    const std::vector<uint8_t> secteurs = Disque(40).U32(0, 3).Chaine(4, std::string(30, 's')).U32(36, 4);
    // Sectors are loaded before the specialities because these look their sector up on reading:
    // ident 3 must already exist for the first one to keep it.
    Lire(UniteSecteursDActivite(), secteurs, 1);
    EXPECT_EQ(Ecrire(UniteSecteursDActivite()), secteurs);
    // A speciality without its orientation's ident is not kept; one whose sector is missing reads 0.
    Lire(UniteSpecialites(),
         Joindre({Disque(64).U32(0, 5).Chaine(4, std::string(40, 'l')).U32(48, io).U32(52, 3).Chaine(56, "ABCDE"),
                  Disque(64).U32(0, 6).Chaine(4, "Sans").U32(48, 0),
                  Disque(64).U32(0, 7).Chaine(4, "Autre").U32(48, io).U32(52, 99)}),
         3);
    // Three records were read and the one with orientation ident 0 was left out.
    ASSERT_EQ(SpecialitesCompter(), 2u);
    ASSERT_TRUE(SpecialitesTrouverParIdent(7));
    EXPECT_EQ(SpecialiteCourante().Secteur, 0u);
    // The sector that read 0 is written as 0 too: ident 99 does not come back in the second image.
    EXPECT_EQ(Ecrire(UniteSpecialites()),
              Joindre({Disque(64).U32(0, 5).Chaine(4, std::string(40, 'l')).U32(48, io).U32(52, 3).Chaine(56, "ABCDE"),
                       Disque(64).U32(0, 7).Chaine(4, "Autre").U32(48, io)}));
    // Three labels 13 bytes apart, at 4, 17 and 30; the second one has 12 letters and still leaves
    // a zero byte before the third.
    const std::vector<uint8_t> options = Disque(44).U32(0, 2).Chaine(4, "LATIN").Chaine(17, std::string(12, 'b')).Chaine(30, "GREC");
    Lire(UniteOptions(), options, 1);
    EXPECT_EQ(Ecrire(UniteOptions()), options);
    // The speciality-option links keep a link whose ends are missing here (the repair takes it).
    Lire(UniteRelationsSpecialiteOption(), Joindre({Disque(12).U32(0, 1).U32(4, 5).U32(8, 2), Disque(12).U32(0, 2).U32(4, 7).U32(8, 50)}), 2);
    EXPECT_EQ(RelationsSpecialiteOptionCompter(), 2u);
    // The repair returns how many links it removed: only the one to option 50.
    EXPECT_EQ(RelationsSpecialiteOptionReparer(), 1u);
    EXPECT_EQ(Ecrire(UniteRelationsSpecialiteOption()), std::vector<uint8_t>(Disque(12).U32(0, 1).U32(4, 5).U32(8, 2)));
}

TEST_F(FormationsOptions, SecteursDUneBaseNeuve) {
    SecteursDActiviteCreerParDefaut();
    // The second call must add nothing, which the count of five below confirms.
    SecteursDActiviteCreerParDefaut();
    const char* cles[] = {"TvlSecteurDActiviteEnsAgricole", "TvlSecteurDActiviteEnsGeneral", "TvlSecteurDActiviteEnsTechHotelier",
                          "TvlSecteurDActiviteEnsTechIndustriel", "TvlSecteurDActiviteEnsTechTertiaire"};
    ASSERT_EQ(SecteursDActiviteCompter(), 5u);
    for (uint32_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(SecteursDActiviteTrouverParIdent(i + 1));
        // The label is compared with the translated key and not with a fixed text, so the test
        // holds in whatever language is loaded.
        EXPECT_EQ(SecteurDActiviteCourant().Libelle.Texte(), TraduireCle(cles[i]));
        EXPECT_EQ(SecteurDActiviteCourant().Rang, i + 1);
    }
    EXPECT_EQ(SpecialitesCompter(), 0u);
    EXPECT_EQ(OptionsCompter(), 0u);
}

TEST_F(FormationsOptions, FormationsParOrientation) {
    const uint32_t gt = Nouveau(OrientationsCreer("2GT", 2), UniteOrientations);
    const uint32_t pro = Nouveau(OrientationsCreer("2PRO", 1), UniteOrientations);
    EXPECT_TRUE(SpecialitesCreer("Sciences", gt));
    EXPECT_TRUE(SpecialitesCreer("Arts", gt));
    EXPECT_TRUE(SpecialitesCreer("Sciences", pro)) << "two orientations may share a label";
    // Within one orientation the comparison ignores case, so this is a duplicate of Sciences.
    EXPECT_FALSE(SpecialitesCreer("SCIENCES", gt));
    EXPECT_FALSE(SpecialitesCreer("Lettres", pro + 5)) << "an orientation that is not there";
    EXPECT_EQ(OrientationCompterSpecialites(gt), 2u);
    // Positions start at 1 and follow the labels: Arts comes first although it was created second.
    // Position 3 is past the end and is refused.
    ASSERT_TRUE(OrientationAllerASpecialite(1, gt));
    EXPECT_EQ(SpecialiteCourante().Libelle.Texte(), "Arts") << "label order";
    EXPECT_FALSE(OrientationAllerASpecialite(3, gt));
    // Makes Arts the current speciality, which the next call relies on.
    ASSERT_TRUE(SpecialitesTrouverParLibelle(gt, "Arts"));
    EXPECT_FALSE(SpecialiteAllerAOption(1)) << "a speciality without options";
}

TEST_F(FormationsOptions, LibellesDUneOption) {
    // The third case has a gap: an empty second label ends the text, so GREC is not shown. It is
    // still a different option from LATIN - GREC, and both can be created.
    const struct {
        const char* L1;
        const char* L2;
        const char* L3;
        const char* Complet;
    } cas[] = {{"LATIN", "", "", "LATIN"}, {"LATIN", "GREC", "", "LATIN - GREC"}, {"LATIN", "", "GREC", "LATIN"},
               {"LATIN", "GREC", "ARTS", "LATIN - GREC - ARTS"}};
    for (const auto& c : cas) {
        const uint32_t o = Nouveau(OptionsCreer(c.L1, c.L2, c.L3), UniteOptions);
        std::string texte;
        // The first form reads the current option, the second goes by record number; both must
        // agree.
        OptionLibelleComplet(texte);
        EXPECT_EQ(texte, c.Complet);
        OptionLibelleCompletDe(o, texte);
        EXPECT_EQ(texte, c.Complet);
    }
    // Starts from a non-empty text to prove that number 0 clears it instead of leaving it alone.
    std::string texte = "x";
    OptionLibelleCompletDe(0, texte);
    EXPECT_EQ(texte, "");
    // Same three labels as the second case apart from capitals, hence refused.
    EXPECT_FALSE(OptionsCreer("latin", "grec", "")) << "the three labels together are unique";
    LongSet vide{};
    // An empty selection deletes nothing: the four options of the loop are still there.
    OptionsSupprimerListe(vide);
    EXPECT_EQ(OptionsCompter(), 4u);
    JournalCommandesCourantes journal;
    OptionsSupprimerInutilisees();
    EXPECT_EQ(OptionsCompter(), 0u) << "no wish names any";
}

TEST_F(FormationsOptions, CascadesDansLeJournal) {
    const uint32_t gt = Nouveau(OrientationsCreer("2GT", 2), UniteOrientations);
    const uint32_t sciences = Nouveau(SpecialitesCreer("Sciences", gt), UniteSpecialites);
    const uint32_t arts = Nouveau(SpecialitesCreer("Arts", gt), UniteSpecialites);
    const uint32_t latin = Nouveau(OptionsCreer("LATIN", "", ""), UniteOptions);
    const uint32_t grec = Nouveau(OptionsCreer("GREC", "", ""), UniteOptions);
    const uint32_t lycee = Nouveau(EtablissementsAccueilCreer("A", "Un", "69", "Lyon"), UniteEtablissementsAccueil);
    const uint32_t ang = Nouveau(LV1sCreer("ANG"), UniteLV1s);
    // The option comes first in the arguments, the speciality second. The three links are
    // sciences-latin, sciences-grec and arts-latin.
    const uint32_t sl = Nouveau(RelationsSpecialiteOptionCreer(latin, sciences), UniteRelationsSpecialiteOption);
    const uint32_t sg = Nouveau(RelationsSpecialiteOptionCreer(grec, sciences), UniteRelationsSpecialiteOption);
    const uint32_t al = Nouveau(RelationsSpecialiteOptionCreer(latin, arts), UniteRelationsSpecialiteOption);
    // These two links get record numbers 1 and 2; the second, arts with the establishment, is
    // named by its number in the cases below.
    ASSERT_TRUE(RelationsSpecialiteEtablissementAccueilCreer(sciences, lycee));
    ASSERT_TRUE(RelationsSpecialiteEtablissementAccueilCreer(arts, lycee));
    ASSERT_FALSE(RelationsSpecialiteEtablissementAccueilCreer(arts, lycee + 3));
    // Options are offered through the speciality-option link and not through the option itself, so
    // latin is offered twice, once for each speciality.
    for (uint32_t lien : {sl, sg, al}) ASSERT_TRUE(RelationsOptionEtablissementAccueilCreer(lien, lycee));
    ASSERT_FALSE(RelationsOptionEtablissementAccueilCreer(al + 9, lycee)) << "a speciality-option link that is not there";
    ASSERT_TRUE(RelationsOrientationEtablissementAccueilCreer(gt, lycee));
    ASSERT_TRUE(RelationsEtablissementAccueilLV1Creer(lycee, ang));
    const std::string rso = Supprime(CM_SUPPRIMER_RELATIONSPECIALITEOPTION), rse = Supprime(CM_SUPPRIMER_RELATIONSPECIALITEETABLISSEMENTACCUEIL),
                      roa = Supprime(CM_SUPPRIMER_RELATIONOPTIONETABLISSEMENTACCUEIL),
                      roe = Supprime(CM_SUPPRIMER_RELATIONORIENTATIONETABLISSEMENTACCUEIL),
                      rel = Supprime(CM_SUPPRIMER_RELATIONETABLISSEMENTACCUEILLV1);
    // The cases run in order on the same base, each starting from what the one before left. At the
    // start there are 3 offered options, 3 speciality-option links and 2 offered specialities.
    // Removing grec takes one offer and one link, giving 2, 2, 2; withdrawing arts gives 1, 2, 1;
    // deleting sciences gives 0, 1, 0. The establishment then has only its orientation and
    // language links left to lose, so its journal shows no option or speciality withdrawal.
    const struct Cas {
        const char* Nom;
        TUniteTable& (*Unite)();
        uint32_t Numero;
        void (*Supprimer)();
        std::vector<std::string> Journal;
        uint32_t Offres, OptionsLiees, SpecialitesOffertes;
    } cas[] = {
        // the option's links with its specialities, each first withdrawn from the establishment
        {"option grec", UniteOptions, grec, OptionsSupprimer, {roa, rso, Supprime(CM_SUPPRIMER_OPTION)}, 2, 2, 2},
        // the establishment withdraws the speciality's options when it withdraws the speciality
        {"lien specialite-etablissement", UniteRelationsSpecialiteEtablissementAccueil, 2, RelationsSpecialiteEtablissementAccueilSupprimer,
         {roa, rse}, 1, 2, 1},
        {"specialite sciences", UniteSpecialites, sciences, SpecialitesSupprimer, {roa, rso, rse, Supprime(CM_SUPPRIMER_SPECIALITE)}, 0, 1, 0},
        {"etablissement", UniteEtablissementsAccueil, lycee, EtablissementsAccueilSupprimer, {roe, rel, Supprime(CM_SUPPRIMER_ETABLISSEMENTACCUEIL)},
         0, 1, 0},
    };
    for (const Cas& c : cas) {
        // The deletion functions take no argument: they delete the current record, so the table
        // must be placed on it first.
        ASSERT_TRUE(StockageAllerAuRecord(c.Unite().Table(), c.Numero)) << c.Nom;
        // Opened anew for each case, so it holds the commands of that one deletion.
        JournalCommandesCourantes journal;
        c.Supprimer();
        // The order is checked as well as the content: dependent links go before the record they
        // depend on.
        EXPECT_EQ(journal.Lignes(), c.Journal) << c.Nom;
        EXPECT_EQ(RelationsOptionEtablissementAccueilCompter(), c.Offres) << c.Nom;
        EXPECT_EQ(RelationsSpecialiteOptionCompter(), c.OptionsLiees) << c.Nom;
        EXPECT_EQ(RelationsSpecialiteEtablissementAccueilCompter(), c.SpecialitesOffertes) << c.Nom;
    }
    // The orientation takes its last speciality and that one's option link.
    ASSERT_TRUE(StockageAllerAuRecord(UniteOrientations().Table(), gt));
    JournalCommandesCourantes journal;
    OrientationsSupprimer();
    // The orientation's link with the establishment went with the establishment, so only the
    // arts-latin link, arts and the orientation itself are left to delete.
    EXPECT_EQ(journal.Lignes(), (std::vector<std::string>{rso, Supprime(CM_SUPPRIMER_SPECIALITE), Supprime(CM_SUPPRIMER_ORIENTATION)}));
    EXPECT_EQ(SpecialitesCompter(), 0u);
    // Latin has lost every link by now, but deleting an orientation does not reach the options.
    EXPECT_EQ(OptionsCompter(), 1u) << "options stay";
}

// An orientation withdrawn from an establishment withdraws its specialities there, and their options.
TEST_F(FormationsOptions, OrientationRetireeDUnEtablissement) {
    const uint32_t gt = Nouveau(OrientationsCreer("2GT", 2), UniteOrientations);
    const uint32_t sciences = Nouveau(SpecialitesCreer("Sciences", gt), UniteSpecialites);
    const uint32_t latin = Nouveau(OptionsCreer("LATIN", "", ""), UniteOptions);
    const uint32_t un = Nouveau(EtablissementsAccueilCreer("A", "Un", "69", "Lyon"), UniteEtablissementsAccueil);
    const uint32_t deux = Nouveau(EtablissementsAccueilCreer("B", "Deux", "69", "Lyon"), UniteEtablissementsAccueil);
    const uint32_t sl = Nouveau(RelationsSpecialiteOptionCreer(latin, sciences), UniteRelationsSpecialiteOption);
    // Both establishments get the same offer, so a withdrawal that went too far would bring a
    // count to 0 instead of 1.
    for (uint32_t e : {un, deux}) {
        ASSERT_TRUE(RelationsOrientationEtablissementAccueilCreer(gt, e));
        ASSERT_TRUE(RelationsSpecialiteEtablissementAccueilCreer(sciences, e));
        ASSERT_TRUE(RelationsOptionEtablissementAccueilCreer(sl, e));
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissementsAccueil().Table(), un));
    // The orientation is still current from its creation; this finds its link with the first
    // establishment and makes it the one to delete.
    ASSERT_TRUE(OrientationTrouverEtablissementAccueil(un));
    RelationsOrientationEtablissementAccueilSupprimer();
    EXPECT_EQ(RelationsOrientationEtablissementAccueilCompter(), 1u);
    EXPECT_EQ(RelationsSpecialiteEtablissementAccueilCompter(), 1u);
    EXPECT_EQ(RelationsOptionEtablissementAccueilCompter(), 1u);
    // The search for a speciality and the walk over the options both concern the current
    // establishment, so the second one is selected before them.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissementsAccueil().Table(), deux));
    EXPECT_TRUE(EtablissementAccueilTrouverSpecialite(sciences)) << "the other establishment keeps its offer";
    std::vector<uint32_t> offertes;
    // The callback is a plain function pointer and cannot capture, so the list travels through the
    // untyped argument. False continues the walk.
    EtablissementAccueilParcourirOptions(
        [](void* p) {
            // The walk makes each offered option current before the call, which is how its number
            // can be read here.
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteOptions()));
            return false;
        },
        &offertes);
    EXPECT_EQ(offertes, std::vector<uint32_t>{latin});
}

// A partial import that chose the specialities makes them anew under this base's counter (the
// file's idents would take this base's own), pairs the idents, and maps a twin on the base's.
TEST_F(FormationsOptions, ImportPartielDesFormations) {
    const uint32_t gt = Nouveau(OrientationsCreer("2GT", 2), UniteOrientations);
    const uint32_t sciences = Nouveau(SpecialitesCreer("Sciences", gt), UniteSpecialites); // ident 1
    const uint32_t io = Ident(UniteOrientations(), gt);
    std::vector<std::vector<uint32_t>> correspondances;
    essai::GardeCrochet<FichierBasePourDonnees> fichier{FichierBaseDonnees};
    // Keeps each pair as table, ident in the file, ident in the base, in the order announced.
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t base) { correspondances.push_back({uint32_t(t), lu, base}); };
    // Only table 77 is chosen for the import; the pairs expected below carry the same number for
    // the specialities.
    FichierBaseDonnees.EstTableSelectionnee = [](int t) { return t == 77; };
    // Ident 1 in the file is Arts, while ident 1 in the base is Sciences. Arts has no twin and is
    // created with ident 2; SCIENCES, ident 2 in the file, matches the base's Sciences regardless
    // of case and is mapped on ident 1.
    Lire(UniteSpecialites(),
         Joindre({Disque(64).U32(0, 1).Chaine(4, "Arts").U32(48, io).Chaine(56, "AR"),
                  Disque(64).U32(0, 2).Chaine(4, "SCIENCES").U32(48, io)}),
         2);
    // One record was already there and one was added; the twin made none.
    EXPECT_EQ(SpecialitesCompter(), 2u);
    EXPECT_EQ(correspondances, (std::vector<std::vector<uint32_t>>{{77, 1, 2}, {77, 2, 1}}));
    // Looks up the newly given ident and finds the imported Arts by its code, which shows that the
    // rest of the record came along.
    ASSERT_TRUE(SpecialitesTrouverParIdent(2));
    EXPECT_EQ(SpecialiteCourante().Code.Texte(), "AR");
    // The twin in the file did not overwrite the base's record: the label keeps its own capitals.
    EXPECT_EQ(LireEnregistrement<Specialite>(sciences)->Libelle.Texte(), "Sciences");
}

} // namespace
