// The pupil-file objects and the follow-up actions: their defaults, the unique labels (case
// ignored), their disk records in every layout, and what marks an object or action as used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OctetsHex.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlObjetDossier.h"

using namespace tvl;

namespace {

// These tests drive the pupil-file objects and follow-up actions through free functions that share
// one base, each acting on the record the last creation or lookup made current. Each test starts
// from a prepared base with both tables defined and empty, then checks the default sets, the
// refusal of duplicate labels, the disk layouts chosen by VersionFichierLu and the answers given
// through the events. Since a lookup moves the cursor, the order of calls inside a test matters:
// find first, then read, change or delete.
class ObjetsSuivi_ : public ::testing::Test {
protected:
    // A member, so built before SetUp and destroyed after TearDown: the guard spans everything a
    // test subscribes, whichever way its body ends.
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    void SetUp() override {
        essai::PreparerBase();
        ObjetsDossierDefinirTable();
        ActionsDeSuiviDefinirTable();
        VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
    // Fills a record in memory only; nothing enters the table before ObjetDossierCreer. The record
    // is emptied first so that the fields not given here have a known value.
    static ObjetDossier osObjet(uint8_t categorie, const std::string& libelle, uint8_t ouvre = 0) {
        ObjetDossier r;
        ObjetDossierVider(r);
        r.Categorie = categorie;
        r.Libelle.Affecter(libelle);
        r.OuvreDossier = ouvre;
        return r;
    }
    // Record number under the cursor, not the Ident. Take it right after the creation or lookup it
    // is meant for.
    static uint32_t osNumero(TUniteTable& u) { return NumeroCourant(u); }
};

// The default set is all or nothing: it is created in an empty table, and a single existing object
// is enough to prevent it.
TEST_F(ObjetsSuivi_, ObjetsParDefautDansUneTableVide) {
    ObjetsDossierCreerParDefaut();
    // The second call finds the table filled and must add nothing, otherwise each count below
    // would double.
    ObjetsDossierCreerParDefaut();
    ASSERT_EQ(ObjetsDossierNombre(), kNombreObjetsDossierParDefaut);
    EXPECT_EQ(ObjetsDossierCompter(0), 5u);
    EXPECT_EQ(ObjetsDossierCompter(1), 3u);
    EXPECT_EQ(ObjetsDossierCompter(2), 6u);
    EXPECT_EQ(ObjetsDossierCompter(3), 0u);
    // The third health object in label order; the same label in two categories.
    ASSERT_TRUE(ObjetsDossierAllerAuNieme(3, 1));
    EXPECT_EQ(ObjetDossierLireLibelle(), TraduireCle("TvlObjetDossierMaladieSante"));
    ASSERT_TRUE(ObjetsDossierAllerAuNieme(0, 1));
    EXPECT_EQ(ObjetDossierLireLibelle(), TraduireCle("TvlObjetDossierAccidentSante"));
    // Health has three objects, so rank 4 is past its end, though rank 0 was accepted above;
    // category 3 is empty, so even rank 1 fails there.
    EXPECT_FALSE(ObjetsDossierAllerAuNieme(4, 1));
    EXPECT_FALSE(ObjetsDossierAllerAuNieme(1, 3));
    ASSERT_TRUE(ObjetsDossierTrouverParIdent(10));
    EXPECT_EQ(ObjetDossierCourant().Libelle.Texte(), TraduireCle("TvlObjetDossierViolencePhy"));
    EXPECT_EQ(ObjetDossierCourant().OuvreDossier, 1);
    EXPECT_EQ(ObjetDossierCourant().Couleur, 0x0000FFu);
    // ObjetDossierOuvreDossier takes a record number, whereas the lookup above took an Ident,
    // hence the number kept here.
    const uint32_t violence = osNumero(UniteObjetsDossier());
    EXPECT_EQ(ObjetDossierOuvreDossier(violence), 1);
    // Neither 0 nor 999 is a record here; the answer is 0, the same as for an object that does not
    // open a file.
    EXPECT_EQ(ObjetDossierOuvreDossier(0), 0);
    EXPECT_EQ(ObjetDossierOuvreDossier(999), 0);
    ASSERT_TRUE(ObjetsDossierTrouverParIdent(1));
    EXPECT_EQ(ObjetDossierCourant().Couleur, 0xFFFFFFu);
    // The text is passed by reference and left alone for a category with no name, so a caller must
    // give it a value beforehand.
    std::string texte = "inchangé";
    TexteCategorieObjetDossier(4, texte);
    EXPECT_EQ(texte, "inchangé");
    TexteCategorieObjetDossier(2, texte);
    EXPECT_EQ(texte, TraduireCle("TvlObjetDossierSocial"));

    // A base with one object of its own gets no default.
    essai::PreparerBase();
    // The base has just been prepared anew, so the table must be defined again before anything is
    // created in it.
    ObjetsDossierDefinirTable();
    // Category 3 gets no default anyway, so this shows that the emptiness test looks at the whole
    // table and not at each category.
    ASSERT_TRUE(ObjetDossierCreer(osObjet(3, "Vol")));
    ObjetsDossierCreerParDefaut();
    EXPECT_EQ(ObjetsDossierNombre(), 1u);
}

// The key is category plus label, compared without case and after the cut to 40 characters;
// creation and change both enforce it.
TEST_F(ObjetsSuivi_, ObjetsLibelleUniqueParCategorie) {
    ASSERT_TRUE(ObjetDossierCreer(osObjet(0, "Insulte", 1)));
    // Kept to show that a refused creation uses up no ident.
    const uint32_t compteur = UniteObjetsDossier().Compteur();
    // Opened after the first creation, so the text read below covers the refused one alone.
    essai::Journal journal;
    EXPECT_FALSE(ObjetDossierCreer(osObjet(0, "INSULTE")));
    EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
    EXPECT_EQ(UniteObjetsDossier().Compteur(), compteur);
    EXPECT_TRUE(ObjetDossierCreer(osObjet(3, "insulte"))) << "another category";
    // 45 characters go in and 40 are kept: the label field on disk has one length byte and room
    // for 40 characters.
    ASSERT_TRUE(ObjetDossierCreer(osObjet(2, std::string(45, 'b'))));
    EXPECT_EQ(ObjetDossierCourant().Libelle.Texte(), std::string(40, 'b'));
    // The lookup cuts its argument in the same way: 44 capitals become 40, then match the 40 small
    // letters stored.
    EXPECT_TRUE(ObjetsDossierTrouverParCategorieEtLibelle(2, std::string(44, 'B')));
    // A change onto a taken label is refused, the record kept.
    ObjetDossier r = ObjetDossierCourant();
    // Only the copy is changed. Its new key, category 0 with "insulte", belongs to the first
    // object, so the current record must still show category 2.
    r.Categorie = 0;
    r.Libelle.Affecter("insulte");
    EXPECT_FALSE(ObjetDossierModifier(r));
    EXPECT_EQ(ObjetDossierCourant().Categorie, 2);
}

// The 52 bytes read and written back; an ident is kept; a record cut short changes nothing.
TEST_F(ObjetsSuivi_, ObjetsOctetsDuDisque) {
    // Layout of the 52 bytes: ident at 0, category at 4, label length at 5 with its characters
    // from 6 to 45, the opening flag at 46, byte 47 left at zero, colour at 48.
    essai::Disque d(52);
    d.U32(0, 33).Octet(4, 1).Chaine(5, "Asthme").Octet(46, 1).U32(48, 0x00FF00);
    const std::vector<uint8_t> octets = d;
    FluxBaseMemoire flux(octets);
    ObjetsDossierCharger(flux, 1);
    ASSERT_TRUE(ObjetsDossierTrouverParIdent(33));
    EXPECT_EQ(ObjetDossierCourant().Categorie, 1);
    EXPECT_EQ(ObjetDossierCourant().Libelle.Texte(), "Asthme");
    EXPECT_EQ(ObjetDossierCourant().OuvreDossier, 1);
    EXPECT_EQ(ObjetDossierCourant().Couleur, 0x00FF00u);
    FluxBaseMemoire ecrit;
    ObjetsDossierEnregistrer(ecrit, nullptr);
    // The whole record is compared, so the end of the label field and byte 47 must also be written
    // as zeros.
    EXPECT_EQ(ecrit.Octets(), octets);

    // 30 bytes of 52 stop in the middle of the label. The loader must throw before adding
    // anything, which the count of 1 below confirms.
    std::vector<uint8_t> court(octets.begin(), octets.begin() + 30);
    FluxBaseMemoire tronque(court);
    try {
        ObjetsDossierCharger(tronque, 1);
        ADD_FAILURE() << "a record cut short is read";
    } catch (const EChargementBase& e) {
        // The message is in a single-byte encoding, where \xE9 is the accented e; a UTF-8 literal
        // would not be found in it.
        EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ObjetsDossierNombre(), 1u);

    // Another base's per-table file: its header slot skipped, the known object not doubled.
    essai::Disque entete(52), connu(52), nouveau(52);
    entete.U32(0, 1).Octet(4, 0).Chaine(5, "Entete");
    // Ident 7 differs from the 33 in the base, so what makes this object known is its category and
    // its label, compared without case.
    connu.U32(0, 7).Octet(4, 1).Chaine(5, "ASTHME");
    nouveau.U32(0, 8).Octet(4, 3).Chaine(5, "Vol").Octet(46, 1);
    std::vector<uint8_t> fichier = entete;
    for (const std::vector<uint8_t>& r : {std::vector<uint8_t>(connu), std::vector<uint8_t>(nouveau)})
        fichier.insert(fichier.end(), r.begin(), r.end());
    FluxBaseMemoire autre(fichier);
    // Brings the ident counter up to the loaded records: the highest is 33, so the imported "Vol"
    // gets 34 and the 8 from its own file is dropped.
    ObjetsDossierAjusterDernierIdent();
    ObjetsDossierImporterFichier(autre);
    EXPECT_EQ(ObjetsDossierNombre(), 2u);
    ASSERT_TRUE(ObjetsDossierTrouverParCategorieEtLibelle(3, "Vol"));
    EXPECT_EQ(ObjetDossierCourant().Ident, 34u) << "a new ident";
    EXPECT_FALSE(ObjetsDossierTrouverParCategorieEtLibelle(0, "Entete"));
}

// Used: whoever refers to the object answers its veto; the deletion itself does not ask.
TEST_F(ObjetsSuivi_, ObjetUtiliseParVeto) {
    ASSERT_TRUE(ObjetDossierCreer(osObjet(0, "Retards")));
    // The subscriber below copies this number, since the veto receives a record number and must
    // recognise this one object.
    const uint32_t objet = osNumero(UniteObjetsDossier());
    EXPECT_FALSE(ObjetDossierEstUtilise());
    // A returned text means the object is in use; nullopt means this subscriber has no objection.
    EvenementsDe(".ODO").AbonnerVeto("essai", [objet](uint32_t n) -> std::optional<std::string> {
        if (n == objet) return std::string("pris");
        return std::nullopt;
    });
    EXPECT_TRUE(ObjetDossierEstUtilise());
    int supprimes = 0;
    EvenementsDe(".ODO").AbonnerSuppression("essai", [&](uint32_t) { ++supprimes; });
    // The veto is still subscribed and would answer "pris", yet the record goes. A caller that
    // wants to respect it must ask ObjetDossierEstUtilise first.
    ObjetDossierSupprimer();
    EXPECT_EQ(ObjetsDossierNombre(), 0u);
    EXPECT_EQ(supprimes, 1) << "the list criteria follow the deletion";
}

// Walks the whole table and counts the actions whose Envoi has this value. The callback returns
// false to let the walk go on, and the comparison adds 0 or 1.
uint32_t asCompterEnvois(uint8_t envoi) {
    uint32_t n = 0;
    UniteActionsDeSuivi().Parcourir(1, [&] {
        n += ActionDeSuiviCourante().Envoi == envoi;
        return false;
    });
    return n;
}

// The defaults are six labels created twice, the sendings with idents 1 to 6 and the receptions
// with 7 to 12. Running the creation again repairs a damaged set, but not symmetrically.
TEST_F(ObjetsSuivi_, ActionsParDefaut) {
    ActionsDeSuiviCreerParDefaut();
    ASSERT_EQ(ActionsDeSuiviNombre(), 12u);
    EXPECT_EQ(asCompterEnvois(1), 6u);
    EXPECT_EQ(asCompterEnvois(0), 6u);
    for (uint32_t ident = 1; ident <= 12; ++ident) {
        ASSERT_TRUE(ActionsDeSuiviTrouverParIdent(ident));
        EXPECT_EQ(ActionDeSuiviCourante().Ordre, ident);
        EXPECT_EQ(ActionDeSuiviCourante().Envoi, ident <= 6 ? 1 : 0);
    }
    ASSERT_TRUE(ActionsDeSuiviTrouverParIdent(2));
    // The sending and the reception share one label, so the role lookup could answer either
    // record; it must give the first.
    EXPECT_EQ(ActionDeSuiviCourrier(), osNumero(UniteActionsDeSuivi())) << "the sending, created first";
    EXPECT_EQ(ActionDeSuiviCourante().Code.Texte(), TraduireCle("TvlActionDeSuiviCodeCourrier"));
    EXPECT_NE(ActionDeSuiviMail(), 0u);
    EXPECT_NE(ActionDeSuiviSMS(), 0u);

    // Run again on a whole set: nothing journalled.
    {
        // Confined to this block so that the deletions below are not part of what it records.
        essai::Journal journal;
        ActionsDeSuiviCreerParDefaut();
        EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
        EXPECT_EQ(ActionsDeSuiviNombre(), 12u);
    }
    // Telephone lost both ways gets both back; fax lost as a reception gets a reception with the
    // sending's order; SMS lost as a sending does not get it back.
    const std::string tel = TraduireCle("TvlActionDeSuiviTelephone"), fax = TraduireCle("TvlActionDeSuiviFax"),
                      sms = TraduireCle("TvlActionDeSuiviSMS");
    for (auto [libelle, envoi] : {std::pair{tel, 1}, std::pair{tel, 0}, std::pair{fax, 0}, std::pair{sms, 1}}) {
        // The lookup makes the action current, and ActionDeSuiviSupprimer deletes whatever is
        // current, so a missed lookup has to stop the test.
        ASSERT_TRUE(ActionsDeSuiviTrouverParLibelleEtEnvoi(libelle, uint8_t(envoi)));
        ActionDeSuiviSupprimer();
    }
    ActionsDeSuiviCreerParDefaut();
    // Twelve less four deleted leaves 8; two telephones and one fax come back, which makes 11.
    EXPECT_EQ(ActionsDeSuiviNombre(), 11u);
    EXPECT_TRUE(ActionsDeSuiviTrouverParLibelleEtEnvoi(tel, 1));
    EXPECT_TRUE(ActionsDeSuiviTrouverParLibelleEtEnvoi(tel, 0));
    ASSERT_TRUE(ActionsDeSuiviTrouverParLibelleEtEnvoi(fax, 0));
    // A default reception has an order from 7 to 12; 3 can only come from the fax sending that was
    // left in place.
    EXPECT_EQ(ActionDeSuiviCourante().Ordre, 3u);
    EXPECT_FALSE(ActionsDeSuiviTrouverParLibelleEtEnvoi(sms, 1));
    EXPECT_EQ(ActionDeSuiviSMS() != 0, true) << "the reception still is the SMS action";
}

// Protection, picture and role all hang on the label: an action is predefined as long as its label
// is one of the known ones, and renaming it takes all three away.
TEST_F(ObjetsSuivi_, ActionsLibellesRolesEtIcones) {
    ActionsDeSuiviCreerParDefaut();
    const std::string courrier = TraduireCle("TvlActionDeSuiviCourrier");
    // A reception taken, case ignored: refused, counter back.
    const uint32_t compteur = UniteActionsDeSuivi().Compteur();
    // ActionDeSuiviCreer makes receptions, so it collides with the default reception. The capital
    // \xC9 checks that accented letters lose their case too.
    EXPECT_FALSE(ActionDeSuiviCreer("T\xC9L\xC9PHONE", "T", 20));
    EXPECT_FALSE(ActionDeSuiviCreer(TraduireCle("TvlActionDeSuiviTelephone"), "T", 20));
    EXPECT_EQ(UniteActionsDeSuivi().Compteur(), compteur);
    ASSERT_TRUE(ActionDeSuiviCreer("Visite a domicile tres longue", "VISITEUR", 13));
    // The label is cut to 25 characters and the code to 5, the room each has in the disk record.
    EXPECT_EQ(ActionDeSuiviCourante().Libelle.Texte(), "Visite a domicile tres lo");
    EXPECT_EQ(ActionDeSuiviCourante().Code.Texte(), "VISIT");
    EXPECT_FALSE(ActionDeSuiviEstProtegee());
    IconeActionDeSuivi propre = ActionDeSuiviIcone();
    // With no picture of its own, the action is shown by its code.
    EXPECT_EQ(propre.Image, "");
    EXPECT_EQ(propre.Texte, "VISIT");
    // A label that exists only as a sending can be created as a reception.
    ASSERT_TRUE(ActionsDeSuiviTrouverParLibelleEtEnvoi(courrier, 0));
    // The sending with the same label stays, so the creation below succeeds only because
    // uniqueness covers label and Envoi together.
    ActionDeSuiviSupprimer();
    EXPECT_TRUE(ActionDeSuiviCreer(courrier, "C", 8));

    // Translation key of a default label, with the name of the picture its sending must show.
    struct Cas {
        const char* Cle;
        const char* Image;
    } cas[] = {{"TvlActionDeSuiviTelephone", "TEL"}, {"TvlActionDeSuiviCourrier", "COURRIER1"}, {"TvlActionDeSuiviFax", "FAX"},
               {"TvlActionDeSuiviMail", "MEL"},      {"TvlActionDeSuiviEntretien", "RDV"},      {"TvlActionDeSuiviSMS", "SMS"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cle);
        ASSERT_TRUE(ActionsDeSuiviTrouverParLibelleEtEnvoi(TraduireCle(c.Cle), 1));
        EXPECT_EQ(ActionDeSuiviIcone().Image, c.Image);
        EXPECT_TRUE(ActionDeSuiviEstPredefinie());
        const QImage image = ImageActionDeSuivi(c.Image);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(16, 16));
    }
    // An unknown picture name gives a null image, which a caller can test for.
    EXPECT_TRUE(ImageActionDeSuivi("CHECK").isNull());

    // Renamed, the sending letter action loses its picture, its protection and its role.
    ASSERT_TRUE(ActionsDeSuiviTrouverParLibelleEtEnvoi(courrier, 1));
    const uint32_t lettre = osNumero(UniteActionsDeSuivi());
    ASSERT_EQ(ActionDeSuiviCourrier(), lettre);
    // The role is looked up by label, so after this the same record number no longer answers to
    // it.
    ASSERT_TRUE(ActionDeSuiviModifierLibelle("Lettre recommandee"));
    EXPECT_FALSE(ActionDeSuiviEstProtegee());
    EXPECT_EQ(ActionDeSuiviIcone().Image, "");
    EXPECT_NE(ActionDeSuiviCourrier(), lettre);
    // Used: the follow-ups answer the veto.
    EvenementsDe(".ADS").AbonnerVeto("essai", [lettre](uint32_t n) -> std::optional<std::string> {
        // The veto has no text but is still an answer: its presence decides, not its content.
        if (n == lettre) return std::string();
        return std::nullopt;
    });
    // The label is no longer a default one, so the veto alone is enough to protect the action.
    EXPECT_TRUE(ActionDeSuiviEstProtegee());
    // The order changes in memory only.
    essai::Journal journal;
    ASSERT_TRUE(ActionDeSuiviModifierOrdre(40));
    EXPECT_EQ(journal.Texte(), "");
    EXPECT_EQ(ActionDeSuiviCourante().Ordre, 40u);
}

// The base's 44 bytes and the per-table file's 40; the old 36 bytes with code and label derived.
TEST_F(ObjetsSuivi_, ActionsOctetsDuDisque) {
    // Layout of the 44 bytes: ident at 0, order at 4, code length at 8 with 5 characters, label
    // length at 14 with 25 characters, Envoi at 40.
    essai::Disque d(44);
    d.U32(0, 5).U32(4, 3).Chaine(8, "VIS").Chaine(14, "Visite").Octet(40, 1);
    const std::vector<uint8_t> octets = d;
    FluxBaseMemoire flux(octets);
    ActionsDeSuiviCharger(flux, 1);
    ASSERT_TRUE(ActionsDeSuiviTrouverParIdent(5));
    EXPECT_EQ(ActionDeSuiviCourante().Ordre, 3u);
    EXPECT_EQ(ActionDeSuiviCourante().Code.Texte(), "VIS");
    EXPECT_EQ(ActionDeSuiviCourante().Libelle.Texte(), "Visite");
    EXPECT_EQ(ActionDeSuiviCourante().Envoi, 1);
    FluxBaseMemoire ecrit;
    ActionsDeSuiviEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), octets);
    // Filled with 0xEE so that a byte the converter fails to write shows up, the last three
    // included.
    std::vector<uint8_t> table(40, 0xEE);
    ASSERT_TRUE(ActionsDeSuiviConvertirVersDisque(&ActionDeSuiviCourante(), table.data(), 9, kOperationModification));
    essai::Disque attendu(40);
    // The per-table layout has no order, so each field after the ident sits 4 bytes earlier: code
    // at 4, label at 10, Envoi at 36.
    attendu.U32(0, 5).Chaine(4, "VIS").Chaine(10, "Visite").Octet(36, 1);
    EXPECT_EQ(table, std::vector<uint8_t>(attendu));
    // A per-table record received as a change keeps the order in memory; as a creation, 0.
    ActionDeSuivi recu = ActionDeSuiviCourante();
    ASSERT_TRUE(ActionsDeSuiviConvertirDepuisDisque(table.data(), &recu, 9, kOperationModification));
    EXPECT_EQ(recu.Ordre, 3u);
    ASSERT_TRUE(ActionsDeSuiviConvertirDepuisDisque(table.data(), &recu, 9, kOperationCreation));
    EXPECT_EQ(recu.Ordre, 0u);
    // The file key is not in the bytes; it is the 9 passed to the converter.
    EXPECT_EQ(recu.CleFichier, 9);

    // An old record held one text, from which label and code are derived. A recognised text gives
    // a default label, and either that action's code or its own first five characters; an unknown
    // one, such as "Convocation", is kept and gives the code "Convo".
    struct Cas {
        std::string Ancien, Libelle, Code;
    } cas[] = {
        {TraduireCle("TvlActionDeSuiviReceptionTelephone"), TraduireCle("TvlActionDeSuiviTelephone"),
         TraduireCle("TvlActionDeSuiviCodeTelephone")},
        {TraduireCle("TvlActionDeSuiviEnvoiCourrier"), TraduireCle("TvlActionDeSuiviCourrier"),
         TraduireCle("TvlActionDeSuiviCodeCourrier")},
        {TraduireCle("TvlActionDeSuiviReceptionFax2"), TraduireCle("TvlActionDeSuiviFax"),
         TraduireCle("TvlActionDeSuiviReceptionFax2").substr(0, 5)},
        {TraduireCle("TvlActionDeSuiviEnvoiMailAncien2"), TraduireCle("TvlActionDeSuiviMail"),
         TraduireCle("TvlActionDeSuiviEnvoiMailAncien2").substr(0, 5)},
        {"Convocation", "Convocation", "Convo"},
    };
    // Selects the 36-byte layout, which has no code: ident at 0, order at 4, label at 8, Envoi at
    // 34.
    VersionFichierLu = {5, 0, 0, 0};
    uint32_t ident = 100;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Ancien);
        essai::Disque ancien(36);
        // Idents run from 101 to 105, so each lookup finds the record just loaded among those from
        // the earlier turns.
        ancien.U32(0, ++ident).U32(4, 2).Chaine(8, c.Ancien).Octet(34, 0);
        FluxBaseMemoire f(ancien);
        ActionsDeSuiviCharger(f, 1);
        ASSERT_TRUE(ActionsDeSuiviTrouverParIdent(ident));
        EXPECT_EQ(ActionDeSuiviCourante().Libelle.Texte(), c.Libelle);
        EXPECT_EQ(ActionDeSuiviCourante().Code.Texte(), c.Code);
        EXPECT_EQ(ActionDeSuiviCourante().Ordre, 2u);
    }
    // The per-table file of old bases: 32 bytes, the label derived the same way.
    essai::Disque ancienne(32);
    ancienne.U32(0, 7).Chaine(4, TraduireCle("TvlActionDeSuiviReceptionFax")).Octet(30, 0);
    const DispositionDisque& d32 = UniteActionsDeSuivi().Description().Dispositions.front();
    // Checked before decoding, because the decoder is taken by its place in the list and reads as
    // many bytes as its layout says.
    ASSERT_EQ(d32.Taille, 32u);
    ActionDeSuivi vieux;
    ActionDeSuiviVider(vieux);
    ASSERT_TRUE(d32.Decoder(std::vector<uint8_t>(ancienne).data(), &vieux, UniteActionsDeSuivi().Description()));
    EXPECT_EQ(vieux.Libelle.Texte(), TraduireCle("TvlActionDeSuiviFax"));
    EXPECT_EQ(vieux.Code.Texte(), TraduireCle("TvlActionDeSuiviCodeFax"));

    // Back to 44 bytes a record, so that 20 bytes are a record cut short; the load must throw and
    // leave the table as it was.
    VersionFichierLu = {9, 0, 1, 6};
    const uint32_t avant = ActionsDeSuiviNombre();
    std::vector<uint8_t> court(octets.begin(), octets.begin() + 20);
    FluxBaseMemoire tronque(court);
    EXPECT_THROW(ActionsDeSuiviCharger(tronque, 1), EChargementBase);
    EXPECT_EQ(ActionsDeSuiviNombre(), avant);
}

} // namespace
