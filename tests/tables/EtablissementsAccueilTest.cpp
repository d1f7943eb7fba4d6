// The receiving establishments, zones, first foreign languages and the establishments' links with
// languages and orientations: their records written by hand, the zones of a new base, twins of code
// and name, the cascades as the journal sees them and the repairs of links read without an end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/ChargementTables.h"
#include "tables/EssaiOrientation.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/OctetsHex.h"
#include "tables/PassesChargement.h"
#include "tables/orientation/CascadesOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlZone.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

using essai::Disque;
using essai::Joindre;
using essai::JournalCommandesCourantes;
using essai::LigneJournal;

// Fixture of the orientation tables. Each helper creates one record and returns its record number,
// read from the cursor that the creation leaves on the new record. That number is not the ident
// written to disk: tests that build file bytes by hand convert it first with Ident().
class EtablissementsAccueil_ : public essai::BaseOrientation {
protected:
    static uint32_t Etablissement(const std::string& code, const std::string& nom) {
        // EXPECT rather than ASSERT, since a gtest ASSERT needs a function returning void. After a
        // refused creation the helper therefore goes on and returns whatever record is current, so
        // the first failure reported is the one to read.
        EXPECT_TRUE(EtablissementsAccueilCreer(code, nom, "69", "Lyon"));
        return NumeroCourant(UniteEtablissementsAccueil());
    }
    static uint32_t Langue(const std::string& libelle) {
        EXPECT_TRUE(LV1sCreer(libelle));
        return NumeroCourant(UniteLV1s());
    }
    static uint32_t NouvelleOrientation(const std::string& code) {
        EXPECT_TRUE(OrientationsCreer(code, 2));
        return NumeroCourant(UniteOrientations());
    }
};

// Round trips of records laid out byte by byte at fixed offsets. The zones must be read first,
// because the establishments further down refer to them by ident while loading.
TEST_F(EtablissementsAccueil_, OctetsDesZonesLanguesEtEtablissements) {
    // The base file keeps the zone's rank before its label; the per-table file has no rank.
    const std::vector<uint8_t> zones = Joindre({Disque(32).U32(0, 2).U32(4, 7).Chaine(8, "Secteur"),
                                                Disque(32).U32(0, 5).U32(4, 1).Chaine(8, std::string(20, 'z')).Octets(29, {1, 2, 3})});
    // The second label fills its field: the length byte at 8, then 20 letters from 9 to 28. Bytes
    // 29 to 31 are padding, given as 1, 2, 3 here to show that the load ignores them and that the
    // writing below puts zeros there.
    Lire(UniteZones(), zones, 2);
    ASSERT_TRUE(ZonesTrouverParIdent(2));
    EXPECT_EQ(ZoneCourante().Rang, 7u);
    EXPECT_EQ(Ecrire(UniteZones()), Joindre({Disque(32).U32(0, 2).U32(4, 7).Chaine(8, "Secteur"),
                                             Disque(32).U32(0, 5).U32(4, 1).Chaine(8, std::string(20, 'z'))}));
    std::vector<uint8_t> fichier(kTailleZoneFichier);
    // The conversion takes the current zone, so the cursor is placed again instead of relying on
    // where the writing left it. Without the four bytes of the rank, the record shrinks from 32 to
    // 28 bytes and the label moves from offset 8 to 4.
    ASSERT_TRUE(ZonesTrouverParIdent(2));
    ASSERT_TRUE(UniteZones().ConvertirVersDisque(&ZoneCourante(), fichier.data(), 0, 1));
    EXPECT_EQ(fichier, std::vector<uint8_t>(Disque(28).U32(0, 2).Chaine(4, "Secteur")));

    const std::vector<uint8_t> langues = Disque(20).U32(0, 4).Chaine(4, "ANGLAIS");
    Lire(UniteLV1s(), langues, 1);
    EXPECT_EQ(Ecrire(UniteLV1s()), langues);

    // An establishment names its zone by ident; a zone that is not there reads 0.
    const std::vector<uint8_t> etablissements =
        Joindre({Disque(72).U32(0, 8).Chaine(4, "0690001A").Chaine(13, std::string(30, 'n')).Chaine(44, "69").Chaine(47, "Villeurbanne").U32(68, 5),
                 Disque(72).U32(0, 9).Chaine(4, "0690001A").Chaine(13, "Lycee").Chaine(44, "69").U32(68, 77)});
    // Zone 5 was loaded above, while no zone has ident 77. The 30-letter name takes its whole
    // field, from its length byte at 13 to 43, right up against the next string at 44, so a size
    // wrong by one would show in the bytes.
    Lire(UniteEtablissementsAccueil(), etablissements, 2);
    ASSERT_TRUE(EtablissementsAccueilTrouverParIdent(8));
    // In memory the field holds the zone's record number, which is why it goes through Ident()
    // before being compared with the 5 of the file.
    EXPECT_EQ(Ident(UniteZones(), EtablissementAccueilCourant().Zone), 5u);
    ASSERT_TRUE(EtablissementsAccueilTrouverParIdent(9));
    EXPECT_EQ(EtablissementAccueilCourant().Zone, 0u);
    // The unknown 77 comes back as 0: once the base is saved, the broken reference can no longer
    // be told from an establishment without a zone.
    EXPECT_EQ(Ecrire(UniteEtablissementsAccueil()),
              Joindre({Disque(72).U32(0, 8).Chaine(4, "0690001A").Chaine(13, std::string(30, 'n')).Chaine(44, "69").Chaine(47, "Villeurbanne").U32(68, 5),
                       Disque(72).U32(0, 9).Chaine(4, "0690001A").Chaine(13, "Lycee").Chaine(44, "69")}));
}

// A link whose end is 0 in the file is dropped; one whose end is missing here is kept with 0, and
// the repair takes it away where it covers that end.
TEST_F(EtablissementsAccueil_, LiensLusSansExtremiteEtReparations) {
    const uint32_t e = Etablissement("0690001A", "Ampere");
    const uint32_t anglais = Langue("ANG");
    const uint32_t gt = NouvelleOrientation("2GT");
    // Files name both ends of a link by ident, hence the conversion of the three record numbers
    // before any bytes are built.
    const uint32_t ie = Ident(UniteEtablissementsAccueil(), e), il = Ident(UniteLV1s(), anglais), io = Ident(UniteOrientations(), gt);
    // Link 1 is whole, link 2 has language 0 and is dropped, link 3 names a missing language (99)
    // and link 4 a missing establishment (99). Three of the four stay.
    Lire(UniteRelationsEtablissementAccueilLV1(),
         Joindre({Disque(12).U32(0, 1).U32(4, ie).U32(8, il), Disque(12).U32(0, 2).U32(4, ie).U32(8, 0),
                  Disque(12).U32(0, 3).U32(4, ie).U32(8, 99), Disque(12).U32(0, 4).U32(4, 99).U32(8, il)}),
         4);
    // Same cases for orientations: link 2 has orientation 0 and is dropped, link 3 names the
    // missing establishment 98 and is kept, which leaves two.
    Lire(UniteRelationsOrientationEtablissementAccueil(),
         Joindre({Disque(12).U32(0, 1).U32(4, io).U32(8, ie), Disque(12).U32(0, 2).U32(4, 0).U32(8, ie),
                  Disque(12).U32(0, 3).U32(4, io).U32(8, 98)}),
         3);
    EXPECT_EQ(RelationsEtablissementAccueilLV1Compter(), 3u);
    EXPECT_EQ(RelationsOrientationEtablissementAccueilCompter(), 2u);
    // The missing ends are written as 0. Link 3 thus becomes a link to language 0, the form that
    // link 2 had and that the reading drops.
    EXPECT_EQ(Ecrire(UniteRelationsEtablissementAccueilLV1()),
              Joindre({Disque(12).U32(0, 1).U32(4, ie).U32(8, il), Disque(12).U32(0, 3).U32(4, ie), Disque(12).U32(0, 4).U32(8, il)}));
    // The pass of an opened base: a recent base without repairs keeps them.
    const auto repasser = [](bool reparation) {
        ContexteChargement contexte;
        contexte.Reparation = reparation;
        // Runs just the repair step out of the whole list of load passes, so that no other pass
        // can explain a change in the counts.
        for (const PasseChargement& p : PassesChargement())
            if (p.Rang == EtapeChargement::ReferencesOrientationReparer) p.Faire(contexte);
    };
    repasser(false);
    EXPECT_EQ(RelationsEtablissementAccueilLV1Compter(), 3u);
    EXPECT_EQ(RelationsOrientationEtablissementAccueilCompter(), 2u);
    // The older version is enough to start the pass, with no repair asked for. Link 3, without its
    // language, goes (3 to 2); the orientation link without its establishment is not touched.
    VersionFichierLu = {8, 0, 0, 11};
    repasser(false);
    EXPECT_EQ(RelationsEtablissementAccueilLV1Compter(), 2u) << "the link without its language, on an older base";
    EXPECT_EQ(RelationsOrientationEtablissementAccueilCompter(), 2u);
    // Back to a recent version, so that the requested repair alone accounts for the result. The
    // orientation link to the missing establishment goes (2 to 1), while language link 4, which
    // lacks its establishment too, stays: the two tables do not cover the same end.
    VersionFichierLu = {9, 0, 1, 6};
    repasser(true);
    EXPECT_EQ(RelationsEtablissementAccueilLV1Compter(), 2u) << "a link without its establishment stays";
    EXPECT_EQ(RelationsOrientationEtablissementAccueilCompter(), 1u);
}

TEST_F(EtablissementsAccueil_, ZonesDUneBaseNeuveEtRangs) {
    ZonesCreerParDefaut();
    // The second call must add nothing; otherwise the count below would be 12, not 6.
    ZonesCreerParDefaut();
    const char* cles[] = {"TvlZonePRAcademie", "TvlZonePREtranger", "TvlZonePUSecteur",
                          "TvlZonePUHorsSecteur", "TvlZonePUAcademie", "TvlZonePUHorsAcademie"};
    ASSERT_EQ(ZonesCompter(), 6u);
    // Idents and ranks both follow the order of the keys, from 1 to 6. Labels are compared with
    // the translated key, so the test does not depend on the wording.
    for (uint32_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(ZonesTrouverParIdent(i + 1));
        EXPECT_EQ(ZoneCourante().Libelle.Texte(), TraduireCle(cles[i]));
        EXPECT_EQ(ZoneCourante().Rang, i + 1);
    }
    EXPECT_EQ(EtablissementsAccueilCompter(), 0u);
    EXPECT_EQ(LV1sCompter(), 0u);
    // With zone 3 gone five zones remain. A rank taken from the new count would be 6, already used
    // by the last zone; the highest rank plus one gives 7.
    ASSERT_TRUE(ZonesTrouverParIdent(3));
    ZonesSupprimer();
    ASSERT_TRUE(ZonesCreer("Autre"));
    EXPECT_EQ(ZoneCourante().Rang, 7u) << "not the record count, which the sixth zone holds";
    // Refused because labels are compared without regard to case.
    EXPECT_FALSE(ZonesCreer("AUTRE"));
}

TEST_F(EtablissementsAccueil_, JumeauxDeCodeEtDeNom) {
    const uint32_t premier = Etablissement("0690001A", "Ampere");
    const uint32_t second = Etablissement("0690001A", "Ampere");
    EXPECT_NE(premier, second) << "two establishments may share code and name";
    // Between exact twins the search stops on the one created first, and leaves the cursor there.
    EXPECT_TRUE(EtablissementsAccueilTrouverCodeNom("0690001A", "Ampere"));
    EXPECT_EQ(NumeroCourant(UniteEtablissementsAccueil()), premier);
    EXPECT_FALSE(EtablissementsAccueilTrouverCodeNom("0690001a", "Ampere")) << "the exact code and name";
    EXPECT_FALSE(EtablissementsAccueilTrouverCodeNom("0690001A", "Ampe"));
    // A partial import overwrites the first of the same code and name rather than making a third.
    std::vector<std::vector<uint32_t>> correspondances;
    // Puts the hooks back at the end of the test. Being declared after the vector, it is destroyed
    // before it, so the hook that captures the vector by reference is gone first.
    essai::GardeCrochet<FichierBasePourDonnees> fichier{FichierBaseDonnees};
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int t, uint32_t lu, uint32_t base) { correspondances.push_back({uint32_t(t), lu, base}); };
    // Selects the establishments' table alone, under the same number 81 by which its import
    // declaration is looked up in a later test.
    FichierBaseDonnees.EstTableSelectionnee = [](int t) { return t == 81; };
    Lire(UniteEtablissementsAccueil(),
         Joindre({Disque(72).U32(0, 50).Chaine(4, "0690001A").Chaine(13, "Ampere").Chaine(44, "01").Chaine(47, "Bourg"),
                  Disque(72).U32(0, 51).Chaine(4, "0690002B").Chaine(13, "Lumiere").Chaine(44, "69")}),
         2);
    EXPECT_EQ(EtablissementsAccueilCompter(), 3u);
    // The first twin takes the imported town and the second keeps its own, so a single record was
    // overwritten.
    EXPECT_EQ(LireEnregistrement<EtablissementAccueil>(premier)->Ville.Texte(), "Bourg");
    EXPECT_EQ(LireEnregistrement<EtablissementAccueil>(second)->Ville.Texte(), "Lyon");
    // File ident 50 maps to 1, the overwritten record keeping its ident, and 51 maps to 3, the
    // record added after the two twins.
    EXPECT_EQ(correspondances, (std::vector<std::vector<uint32_t>>{{81, 50, 1}, {81, 51, 3}}));
}

// The code and name index compares without regard to case: a case-variant twin made first, the
// establishment of exactly that code and name is still found, behind it.
TEST_F(EtablissementsAccueil_, JumeauExactDerriereUneVarianteDeCasse) {
    const uint32_t variante = Etablissement("0690001a", "Ampere");
    const uint32_t exact = Etablissement("0690001A", "Ampere");
    // Stopping at the first match of the index would return the variant here; the search has to go
    // on through the entries that are equal but for case.
    ASSERT_TRUE(EtablissementsAccueilTrouverCodeNom("0690001A", "Ampere"));
    EXPECT_EQ(NumeroCourant(UniteEtablissementsAccueil()), exact);
    ASSERT_TRUE(EtablissementsAccueilTrouverCodeNom("0690001a", "Ampere"));
    EXPECT_EQ(NumeroCourant(UniteEtablissementsAccueil()), variante);
    // The index matches both records for this name, yet neither has exactly these letters, so
    // nothing is found.
    EXPECT_FALSE(EtablissementsAccueilTrouverCodeNom("0690001A", "AMPERE"));
}

// Another base's establishment stands for this base's only with exactly its code and name: a
// case-variant is another establishment, made anew rather than overwritten.
TEST_F(EtablissementsAccueil_, ImportDAutreBaseSurCodeEtNomExacts) {
    TUniteTable* unite = nullptr;
    // Gives the table's import declaration and, through the second argument, the unit it belongs
    // to.
    const DeclarationImport* d = ImportDeclare(81, &unite);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(unite, &UniteEtablissementsAccueil());
    ASSERT_NE(d->Trouver, nullptr);
    const uint32_t variante = Etablissement("0690001a", "Ampere");
    EtablissementAccueil lu;
    // Clears the whole record before the two fields are set, so the search cannot depend on
    // leftover memory.
    std::memset(&lu, 0, sizeof lu);
    lu.Code.Affecter("0690001A");
    lu.Nom.Affecter("Ampere");
    // Only the lower-case variant exists at this point. Once the exact record is made, the same
    // call finds it and moves the cursor to it.
    EXPECT_FALSE(d->Trouver(&lu));
    const uint32_t exact = Etablissement("0690001A", "Ampere");
    ASSERT_TRUE(d->Trouver(&lu));
    EXPECT_EQ(NumeroCourant(UniteEtablissementsAccueil()), exact);
    lu.Code.Affecter("0690001a");
    ASSERT_TRUE(d->Trouver(&lu));
    EXPECT_EQ(NumeroCourant(UniteEtablissementsAccueil()), variante);
}

TEST_F(EtablissementsAccueil_, LanguesDUnEtablissement) {
    const uint32_t e = Etablissement("0690001A", "Ampere");
    // The starting "x" shows that the text is replaced, and emptied when the establishment has no
    // language, rather than appended to.
    std::string texte = "x";
    EtablissementAccueilLibelleLV1s(texte);
    EXPECT_EQ(texte, "");
    // ESP is created before ANG so that record order differs from alphabetical order; otherwise
    // the label checked below could not tell the two apart.
    const uint32_t esp = Langue("ESP"), ang = Langue("ANG");
    // The label function takes no establishment: it works on the current one.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissementsAccueil().Table(), e));
    EXPECT_TRUE(RelationsEtablissementAccueilLV1Creer(e, esp));
    EXPECT_TRUE(RelationsEtablissementAccueilLV1Creer(e, ang));
    EXPECT_FALSE(RelationsEtablissementAccueilLV1Creer(e, ang)) << "a link once";
    EXPECT_FALSE(RelationsEtablissementAccueilLV1Creer(e, ang + 9)) << "a language that is not there";
    EXPECT_FALSE(RelationsEtablissementAccueilLV1Creer(e + 9, ang));
    EtablissementAccueilLibelleLV1s(texte);
    EXPECT_EQ(texte, "ESP, ANG") << "in link order: the languages' record numbers";
    // A search that fails must leave the cursor of the links where it was.
    const uint32_t avant = NumeroCourant(UniteRelationsEtablissementAccueilLV1());
    EXPECT_FALSE(EtablissementAccueilTrouverLV1(ang + 9));
    EXPECT_EQ(NumeroCourant(UniteRelationsEtablissementAccueilLV1()), avant);
    EXPECT_TRUE(EtablissementAccueilTrouverLV1(esp));
}

// Deleting one end of a link deletes the links first and the record itself last, so the journal
// announces no end gone while a link still names it.
TEST_F(EtablissementsAccueil_, CascadesDansLeJournal) {
    ASSERT_TRUE(NiveauxCreer("2NDE", true));
    const uint32_t seconde = NumeroCourant(UniteNiveaux());
    const uint32_t e1 = Etablissement("A", "Un"), e2 = Etablissement("B", "Deux");
    const uint32_t ang = Langue("ANG"), esp = Langue("ESP");
    const uint32_t gt = NouvelleOrientation("2GT"), pro = NouvelleOrientation("2PRO");
    // Two establishments by two languages, then two by two orientations: four links in each table
    // at the start.
    for (uint32_t e : {e1, e2})
        for (uint32_t l : {ang, esp}) ASSERT_TRUE(RelationsEtablissementAccueilLV1Creer(e, l));
    for (uint32_t e : {e1, e2})
        for (uint32_t o : {gt, pro}) ASSERT_TRUE(RelationsOrientationEtablissementAccueilCreer(o, e));
    ASSERT_TRUE(RelationsOrientationNiveauCreer(gt, seconde, 0));
    const std::string lienLangue = LigneJournal(CM_SUPPRIMER_RELATIONETABLISSEMENTACCUEILLV1, 2);
    const std::string lienOrientation = LigneJournal(CM_SUPPRIMER_RELATIONORIENTATIONETABLISSEMENTACCUEIL, 2);
    // The cases run one after another on the same base, so their counts accumulate. Language links
    // go from 4 to 2, 1, 1 and orientation links from 4 to 2, 2, 1; moving or adding a case
    // changes the numbers of those after it.
    const struct Cas {
        const char* Nom;
        TUniteTable& (*Unite)();
        uint32_t Numero;
        void (*Supprimer)();
        std::vector<std::string> Journal;
        uint32_t LiensLangues, LiensOrientations;
    } cas[] = {
        {"etablissement", UniteEtablissementsAccueil, e1, EtablissementsAccueilSupprimer,
         {lienOrientation, lienOrientation, lienLangue, lienLangue, LigneJournal(CM_SUPPRIMER_ETABLISSEMENTACCUEIL, 2)}, 2, 2},
        {"langue", UniteLV1s, ang, LV1sSupprimer, {lienLangue, LigneJournal(CM_SUPPRIMER_LV1, 2)}, 1, 2},
        {"orientation", UniteOrientations, gt, OrientationsSupprimer,
         {LigneJournal(CM_SUPPRIMER_RELATIONORIENTATIONNIVEAU, 2), lienOrientation, LigneJournal(CM_SUPPRIMER_ORIENTATION, 2)}, 1, 1},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(StockageAllerAuRecord(c.Unite().Table(), c.Numero)) << c.Nom;
        // Created inside the loop, after the cursor is placed, so that each case compares the
        // lines of its own deletion.
        JournalCommandesCourantes journal;
        c.Supprimer();
        EXPECT_EQ(journal.Lignes(), c.Journal) << c.Nom;
        EXPECT_EQ(RelationsEtablissementAccueilLV1Compter(), c.LiensLangues) << c.Nom;
        EXPECT_EQ(RelationsOrientationEtablissementAccueilCompter(), c.LiensOrientations) << c.Nom;
    }
    ASSERT_TRUE(RelationsOrientationEtablissementAccueilCompter() == 1);
    // The one orientation link left joins the second orientation to the second establishment, the
    // pair that no deletion touched.
    ASSERT_TRUE(StockageAllerAuRecord(UniteOrientations().Table(), pro));
    EXPECT_TRUE(OrientationTrouverEtablissementAccueil(e2));
}

TEST_F(EtablissementsAccueil_, ZoneUtiliseeParUnEtablissement) {
    ASSERT_TRUE(ZonesCreer("Secteur"));
    const uint32_t zone = NumeroCourant(UniteZones());
    const uint32_t e = Etablissement("A", "Un");
    // The question is put about the current zone, so the cursor returns to it before each check.
    ASSERT_TRUE(StockageAllerAuRecord(UniteZones().Table(), zone));
    EXPECT_FALSE(ZonesEstUtilisee());
    // A copy is changed and handed over whole, which keeps the other fields as they were. The zone
    // is given as a record number, the form used in memory, not as an ident.
    EtablissementAccueil r = *LireEnregistrement<EtablissementAccueil>(e);
    r.Zone = zone;
    // The modification applies to the current establishment, since the call receives no record
    // number.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissementsAccueil().Table(), e));
    ASSERT_TRUE(EtablissementsAccueilModifier(r));
    ASSERT_TRUE(StockageAllerAuRecord(UniteZones().Table(), zone));
    EXPECT_TRUE(ZonesEstUtilisee());
}

} // namespace
