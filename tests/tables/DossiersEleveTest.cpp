// The pupil files and their elements: the disk records in both layouts, the web flags, and the
// cascades between files, punishments, sanctions and communications, as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OctetsHex.h"
#include "foundation/LongSet.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

std::vector<uint8_t> doReel(double v) {
    std::vector<uint8_t> o(8);
    EcrireDouble(v, o.data());
    return o;
}

class Dossiers_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
        eleve = doEleve("DURAND");
        autreEleve = doEleve("MARTIN");
        ouvre = doObjet(0, "Violence", 1);
        calme = doObjet(0, "Bavardage", 0);
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
    static uint32_t doEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static uint32_t doObjet(uint8_t categorie, const std::string& libelle, uint8_t ouvreDossier) {
        ObjetDossier r;
        ObjetDossierVider(r);
        r.Categorie = categorie;
        r.Libelle.Affecter(libelle);
        r.OuvreDossier = ouvreDossier;
        EXPECT_TRUE(ObjetDossierCreer(r));
        return NumeroCourant(UniteObjetsDossier());
    }
    // A record of a placeholder table (punishments, sanctions, communications), left current.
    static uint32_t doRecord(const char* tag) {
        TUniteTable* u = UniteParTag(tag);
        std::vector<uint8_t> r(u->Description().TailleMemoire, 0);
        EXPECT_TRUE(u->Creer(r.data(), u->Commande(1, 0)));
        return NumeroCourant(*u);
    }
    static bool doExiste(const char* tag, uint32_t n) {
        TUniteTable* u = UniteParTag(tag);
        TPositionSauvee p(u->Table());
        return StockageAllerAuRecord(u->Table(), n);
    }
    static bool doAller(const char* tag, uint32_t n) { return StockageAllerAuRecord(UniteParTag(tag)->Table(), n); }
    // Created blank (no object, so no file is made for it), then given its pupil, object and date in
    // place, past the events: the test makes the files itself.
    uint32_t doPunition(uint32_t objet) {
        const uint32_t n = doRecord(".PUN");
        Punition& p = PunitionCourante();
        p.Eleve = eleve;
        p.ObjetDossier = objet;
        p.DateDemande = 46300;
        EXPECT_TRUE(StockageModifierRecord(UnitePunitions().Table()));
        return n;
    }
    uint32_t doSanction(uint32_t objet) {
        const uint32_t n = doRecord(".SAN");
        Sanction& s = SanctionCourante();
        s.Eleve = eleve;
        s.ObjetDossier = objet;
        s.Date = 46301;
        EXPECT_TRUE(StockageModifierRecord(UniteSanctions().Table()));
        return n;
    }
    // A file of the pupil with that object; current.
    uint32_t doDossier(uint32_t objet, double date = 46310) {
        Dossier r;
        DossierVider(r);
        r.Eleve = eleve;
        r.Objet = objet;
        r.Date = date;
        EXPECT_TRUE(DossierCreer(r));
        return NumeroCourant(UniteDossiers());
    }
    static uint32_t doElement(uint32_t dossier, uint8_t genre, uint32_t numero) {
        ElementDossier e;
        ElementDossierVider(e);
        e.Dossier = dossier;
        e.Genre = genre;
        e.Enregistrement = numero;
        EXPECT_TRUE(ElementDossierCreer(e));
        return NumeroCourant(UniteElementsDossier());
    }
    static bool doDossierExiste(uint32_t d) {
        TPositionSauvee p(UniteDossiers().Table());
        return StockageAllerAuRecord(UniteDossiers().Table(), d);
    }
    static uint32_t doElementsDe(uint32_t dossier) {
        TPositionSauvee p(UniteDossiers().Table());
        return StockageAllerAuRecord(UniteDossiers().Table(), dossier) ? DossierNombreElements() : 0;
    }
    uint32_t eleve = 0, autreEleve = 0, ouvre = 0, calme = 0;
};

// The 304 bytes read and written back; the 88 bytes of bases before 7.0.2; references found
// nowhere become 0; every file read is extracted, and the flag is never written.
TEST_F(Dossiers_, OctetsDuDisque) {
    const uint32_t identEleve = UniteEleves().Table() ? [&] {
        TPositionSauvee p(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), autreEleve);
        return Courant<Eleve>(UniteEleves()).Ident;
    }() : 0;
    const uint32_t identObjet = [&] {
        TPositionSauvee p(UniteObjetsDossier().Table());
        StockageAllerAuRecord(UniteObjetsDossier().Table(), calme);
        return ObjetDossierCourant().Ident;
    }();
    essai::Disque d(304);
    d.U32(0, 12).Octet(4, 2).U32(8, identEleve).U32(12, identObjet).U32(16, 777).Octets(32, doReel(46312.5));
    d.Chaine(40, std::string(200, 'c')).Octet(296, 0).Octet(297, 1);
    const std::vector<uint8_t> octets = d;
    FluxBaseMemoire flux(octets);
    DossiersCharger(flux, 1);
    ASSERT_TRUE(DossiersTrouverParIdent(12));
    const Dossier& r = DossierCourant();
    EXPECT_EQ(r.Categorie, 2);
    EXPECT_EQ(r.Eleve, autreEleve);
    EXPECT_EQ(r.Objet, calme);
    EXPECT_EQ(r.Agent, 0u) << "an unknown staff member";
    EXPECT_EQ(r.Date, 46312.5);
    EXPECT_EQ(r.Commentaire.Texte(), std::string(200, 'c'));
    EXPECT_EQ(r.Deplie, 0);
    EXPECT_EQ(r.Web, 1);
    EXPECT_EQ(r.Extrait, 1);
    essai::Disque attendu = d;
    attendu.U32(16, 0);
    FluxBaseMemoire ecrit;
    DossiersEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), std::vector<uint8_t>(attendu));
    ASSERT_TRUE(DossierModifierExtrait(0));
    std::vector<uint8_t> table(304, 0xEE);
    ASSERT_TRUE(DossiersConvertirVersDisque(&DossierCourant(), table.data(), 4, kOperationModification));
    EXPECT_EQ(table, std::vector<uint8_t>(attendu)) << "the extracted flag is never stored";
    // A change from another station keeps this user's flag; a creation is extracted.
    Dossier recu = DossierCourant();
    ASSERT_TRUE(DossiersConvertirDepuisDisque(table.data(), &recu, 4, kOperationModification));
    EXPECT_EQ(recu.Extrait, 0);
    ASSERT_TRUE(DossiersConvertirDepuisDisque(table.data(), &recu, 4, kOperationCreation));
    EXPECT_EQ(recu.Extrait, 1);

    VersionFichierLu = {7, 0, 1, 0};
    essai::Disque ancien(88);
    ancien.U32(0, 13).Octet(4, 1).U32(8, identEleve).Octets(32, doReel(46000)).Chaine(40, std::string(40, 'a'));
    ancien.Octet(81, 1).Octet(82, 1);
    FluxBaseMemoire f(ancien);
    DossiersCharger(f, 1);
    ASSERT_TRUE(DossiersTrouverParIdent(13));
    EXPECT_EQ(DossierCourant().Commentaire.Texte(), std::string(40, 'a'));
    EXPECT_EQ(DossierCourant().Deplie, 1);
    EXPECT_EQ(DossierCourant().Web, 1);
    EXPECT_EQ(DossierCourant().Date, 46000.0);

    VersionFichierLu = {9, 0, 1, 6};
    std::vector<uint8_t> court(octets.begin(), octets.begin() + 100);
    FluxBaseMemoire tronque(court);
    try {
        DossiersCharger(tronque, 1);
        ADD_FAILURE() << "a record cut short is read";
    } catch (const EChargementBase& e) {
        EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(DossiersNombre(), 2u);
}

TEST_F(Dossiers_, ElementsOctetsDuDisque) {
    const uint32_t dossier = doDossier(calme);
    const uint32_t identDossier = DossierCourant().Ident;
    const uint32_t sanction = doSanction(ouvre);
    const uint32_t identSanction = [&] {
        TPositionSauvee p(UniteParTag(".SAN")->Table());
        doAller(".SAN", sanction);
        return reinterpret_cast<const uint32_t*>(UniteParTag(".SAN")->Tampon())[1];
    }();
    essai::Disque d(20);
    d.U32(0, 40).U32(4, identDossier).Octet(8, 4).U32(12, identSanction).Octet(16, 1);
    essai::Disque perdu(20);
    perdu.U32(0, 41).U32(4, 999).Octet(8, 9).U32(12, identSanction);
    std::vector<uint8_t> octets = d;
    const std::vector<uint8_t> p = perdu;
    octets.insert(octets.end(), p.begin(), p.end());
    FluxBaseMemoire flux(octets);
    ElementsDossierCharger(flux, 2);
    ASSERT_TRUE(ElementsDossierTrouverParIdent(40));
    EXPECT_EQ(ElementDossierCourant().Dossier, dossier);
    EXPECT_EQ(ElementDossierCourant().Genre, 4);
    EXPECT_EQ(ElementDossierCourant().Enregistrement, sanction);
    EXPECT_EQ(ElementDossierCourant().Web, 1);
    ASSERT_TRUE(ElementsDossierTrouverParIdent(41));
    EXPECT_EQ(ElementDossierCourant().Dossier, 0u) << "a file found nowhere";
    EXPECT_EQ(ElementDossierCourant().Genre, 9);
    EXPECT_EQ(ElementDossierCourant().Enregistrement, 0u) << "no table for a kind out of range";
    FluxBaseMemoire ecrit;
    ElementsDossierEnregistrer(ecrit, nullptr);
    essai::Disque perduEcrit(20);
    perduEcrit.U32(0, 41).Octet(8, 9);
    std::vector<uint8_t> attendu = d;
    const std::vector<uint8_t> pe = perduEcrit;
    attendu.insert(attendu.end(), pe.begin(), pe.end());
    EXPECT_EQ(ecrit.Octets(), attendu);
    EXPECT_TRUE(ElementsDossierTrouverDe(sanction, 4));
    EXPECT_EQ(ElementsDossierCompterDe(4, sanction), 1u);
    EXPECT_EQ(DossierWebDeLElement(sanction, 4), 0);

    std::vector<uint8_t> court(octets.begin(), octets.begin() + 30);
    FluxBaseMemoire tronque(court);
    EXPECT_THROW(ElementsDossierCharger(tronque, 2), EChargementBase);
    EXPECT_EQ(ElementsDossierNombre(), 2u);
}

// Deleting a file: the punishment, sanction or communication it alone held goes with it, but a
// punishment whose object opens no file, absences, and records another file holds stay.
TEST_F(Dossiers_, SuppressionDUnDossier) {
    struct Cas {
        const char* Nom;
        const char* Tag;
        uint8_t Genre;
        uint32_t Objet;      // of the punishment or sanction
        bool DansUnAutre;    // another file holds it too
        bool Reste;
    } cas[] = {
        {"sanction in its only file", ".SAN", kElementSanction, 0, false, false},
        {"sanction held by another file too", ".SAN", kElementSanction, 0, true, true},
        {"punishment whose object opens a file", ".PUN", kElementPunition, 1, false, false},
        {"punishment whose object opens no file", ".PUN", kElementPunition, 2, false, true},
        {"communication alone", ".CMO", kElementCommunication, 0, false, false},
        {"communication in two files", ".CMO", kElementCommunication, 0, true, true},
        {"absence", ".ABE", kElementAbsence, 0, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t objet = c.Objet == 2 ? calme : ouvre;
        uint32_t numero = 0;
        if (c.Genre == kElementPunition) numero = doPunition(objet);
        else if (c.Genre == kElementSanction) numero = doSanction(objet);
        else numero = doRecord(c.Tag);
        const uint32_t dossier = doDossier(objet);
        doElement(dossier, c.Genre, numero);
        doElement(dossier, kElementAbsence, 0);
        uint32_t autre = 0;
        if (c.DansUnAutre) {
            autre = doDossier(objet, 46400);
            doElement(autre, c.Genre, numero);
        }
        ASSERT_TRUE(DossiersSupprimerParNumero(dossier));
        EXPECT_FALSE(doDossierExiste(dossier));
        EXPECT_EQ(doExiste(c.Tag, numero), c.Reste);
        EXPECT_EQ(ElementsDossierCompterDe(c.Genre, numero), c.DansUnAutre ? 1u : 0u);
        if (autre) {
            EXPECT_TRUE(doDossierExiste(autre));
        }
        EXPECT_EQ(ElementsDossierCompterDe(kElementAbsence, 0), 0u) << "the file's elements went with it";
    }
}

// Deleting a punishment or sanction takes its elements, and the file that held only it when the
// file has its object.
TEST_F(Dossiers_, SuppressionDUnePunitionOuSanction) {
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        bool MemeObjet;
        bool AutreElement;
        bool DossierReste;
    } cas[] = {
        {"sanction alone in its file", kElementSanction, true, false, false},
        {"sanction in a file with two elements", kElementSanction, true, true, true},
        {"sanction in a file of another object", kElementSanction, false, false, true},
        {"punishment alone in its file", kElementPunition, true, false, false},
        {"punishment in a file of another object", kElementPunition, false, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const char* tag = c.Genre == kElementSanction ? ".SAN" : ".PUN";
        const uint32_t numero = c.Genre == kElementSanction ? doSanction(ouvre) : doPunition(ouvre);
        const uint32_t dossier = doDossier(c.MemeObjet ? ouvre : calme);
        doElement(dossier, c.Genre, numero);
        if (c.AutreElement) doElement(dossier, kElementAbsence, 0);
        ASSERT_TRUE(doAller(tag, numero));
        TUniteTable* u = UniteParTag(tag);
        ASSERT_TRUE(u->Supprimer(u->Commande(3, 0)));
        EXPECT_EQ(ElementsDossierCompterDe(c.Genre, numero), 0u);
        EXPECT_EQ(doDossierExiste(dossier), c.DossierReste);
        if (c.DossierReste) {
            EXPECT_EQ(doElementsDe(dossier), c.AutreElement ? 1u : 0u);
        }
        if (c.AutreElement) {
            // Tidy the absence element for the next case.
            TPositionSauvee p(UniteDossiers().Table());
            ASSERT_TRUE(DossiersSupprimerParNumero(dossier));
        }
    }
}

// The files made for a punishment or a sanction; a sanction always sits in one.
TEST_F(Dossiers_, DossiersPourPunitionEtSanction) {
    ObjetDossier sante;
    ObjetDossierVider(sante);
    sante.Categorie = 1;
    sante.Libelle.Affecter("Malaise");
    ASSERT_TRUE(ObjetDossierCreer(sante));
    const uint32_t objetSante = NumeroCourant(UniteObjetsDossier());
    const uint32_t sanction = doSanction(ouvre);
    ASSERT_TRUE(doAller(".SAN", sanction));
    ASSERT_TRUE(DossierCreerPourSanction(objetSante));
    EXPECT_EQ(DossierCourant().Categorie, 1);
    EXPECT_EQ(DossierCourant().Objet, objetSante);
    EXPECT_EQ(DossierCourant().Eleve, eleve);
    EXPECT_EQ(DossierCourant().Date, 46301.0);
    EXPECT_EQ(DossierCourant().Deplie, 1);
    EXPECT_TRUE(DossierContientSanction());
    const uint32_t punition = doPunition(ouvre);
    ASSERT_TRUE(doAller(".PUN", punition));
    ASSERT_TRUE(DossierCreerPourPunition());
    const uint32_t dossier = NumeroCourant(UniteDossiers());
    EXPECT_EQ(DossierCourant().Objet, ouvre);
    EXPECT_EQ(DossierCourant().Categorie, 0);
    EXPECT_FALSE(DossierContientSanction());
    // The object follows the punishment's; an object that does not exist is refused.
    ASSERT_TRUE(doAller(".PUN", punition));
    DossiersRemplacerObjetPunition(ouvre, calme);
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossier));
    EXPECT_EQ(DossierCourant().Objet, calme);
    EXPECT_FALSE(DossierModifierObjet(999));
    EXPECT_EQ(DossierCourant().Objet, calme);
    // The object is used while a file has it.
    ASSERT_TRUE(StockageAllerAuRecord(UniteObjetsDossier().Table(), objetSante));
    EXPECT_TRUE(ObjetDossierEstUtilise());
    // A punishment that cannot be read (its table gone) makes no file.
    const uint32_t avant = DossiersNombre();
    PunitionsLibererTable();
    EXPECT_FALSE(DossierCreerPourPunition());
    EXPECT_EQ(DossiersNombre(), avant);
    // A pupil's deletion takes his files.
    uint32_t categorie1 = 0;
    EleveParcourirDossiersCategorie(eleve, [](void* p) { return ++*static_cast<uint32_t*>(p), false; }, 1, &categorie1);
    EXPECT_EQ(categorie1, 1u);
    ExecuterEtapeSuppressionEleve(CascadeEleve::Dossiers, eleve);
    EXPECT_EQ(DossiersNombre(), 0u);
}

// A place, victim or witness that a file names cannot be deleted (the file would lose that fact);
// once no file names it, it can.
TEST_F(Dossiers_, LieuxEtActeursNommesParUnDossier) {
    auto acteur = [](const std::string& nom) {
        ActeurDossier a;
        ActeursDossierInitialiserEnregistrement(a);
        a.Nom.Affecter(nom);
        EXPECT_TRUE(CreerActeurDossier(a));
        return NumeroCourant(UniteActeursDossier());
    };
    auto lieu = [](const std::string& nom) {
        LieuDossier l;
        LieuDossierVider(l);
        l.Nom.Affecter(nom);
        EXPECT_TRUE(LieuDossierCreer(l));
        return NumeroCourant(UniteLieuxDossier());
    };
    const uint32_t victime = acteur("Victime"), temoin = acteur("Temoin"), libre = acteur("Personne");
    const uint32_t cour = lieu("Cour"), preau = lieu("Preau");
    doDossier(ouvre);
    Dossier d = DossierCourant();
    d.Victime = victime;
    d.Temoin = temoin;
    d.Lieu = cour;
    ASSERT_TRUE(DossierModifier(d));
    const uint32_t dossier = NumeroCourant(UniteDossiers());
    struct Cas {
        TUniteTable& unite;
        uint32_t numero;
        bool utilise;
    };
    const Cas cas[] = {{UniteActeursDossier(), victime, true}, {UniteActeursDossier(), temoin, true},
                       {UniteActeursDossier(), libre, false}, {UniteLieuxDossier(), cour, true},
                       {UniteLieuxDossier(), preau, false}};
    for (const Cas& c : cas) {
        EXPECT_EQ(c.unite.Veto(c.numero).has_value(), c.utilise) << c.numero;
        if (&c.unite == &UniteActeursDossier()) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteActeursDossier().Table(), c.numero));
            EXPECT_EQ(ActeurDossierEstUtilise(), c.utilise) << c.numero;
        }
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossier));
    DossierSupprimer();
    EXPECT_FALSE(UniteActeursDossier().Veto(victime).has_value());
    EXPECT_FALSE(UniteLieuxDossier().Veto(cour).has_value());
}

// The repair of punishments filed several times.
TEST_F(Dossiers_, DedoublonnerPunitions) {
    // In three files, two holding only it: it stays in the one holding more.
    const uint32_t p3 = doPunition(ouvre);
    const uint32_t seul1 = doDossier(ouvre, 1);
    doElement(seul1, kElementPunition, p3);
    const uint32_t plein = doDossier(ouvre, 2);
    doElement(plein, kElementPunition, p3);
    doElement(plein, kElementAbsence, 0);
    const uint32_t seul2 = doDossier(ouvre, 3);
    doElement(seul2, kElementPunition, p3);
    // In two files holding only it: the file of the element with the higher number stays.
    const uint32_t p2 = doPunition(ouvre);
    const uint32_t a = doDossier(ouvre, 4);
    doElement(a, kElementPunition, p2);
    const uint32_t b = doDossier(ouvre, 5);
    doElement(b, kElementPunition, p2);
    // With the same communications as the file before: a duplicate too, whose communications stay
    // (the other file holds them); with other communications, not one.
    const uint32_t pd = doPunition(ouvre);
    const uint32_t c3 = doRecord(".CMO");
    const uint32_t z = doDossier(ouvre, 8);
    doElement(z, kElementPunition, pd);
    doElement(z, kElementCommunication, c3);
    const uint32_t w = doDossier(ouvre, 9);
    doElement(w, kElementPunition, pd);
    doElement(w, kElementCommunication, c3);
    const uint32_t pc = doPunition(ouvre);
    const uint32_t c1 = doRecord(".CMO");
    const uint32_t x = doDossier(ouvre, 6);
    doElement(x, kElementPunition, pc);
    doElement(x, kElementCommunication, c1);
    const uint32_t y = doDossier(ouvre, 7);
    doElement(y, kElementPunition, pc);
    const uint32_t c2 = doRecord(".CMO");
    doElement(y, kElementCommunication, c2);

    DossiersDedoublonnerPunitions();
    EXPECT_FALSE(doDossierExiste(seul1));
    EXPECT_FALSE(doDossierExiste(seul2));
    EXPECT_TRUE(doDossierExiste(plein));
    EXPECT_TRUE(doExiste(".PUN", p3));
    EXPECT_EQ(ElementsDossierCompterDe(kElementPunition, p3), 1u);
    EXPECT_FALSE(doDossierExiste(a));
    EXPECT_TRUE(doDossierExiste(b));
    EXPECT_TRUE(doExiste(".PUN", p2));
    // x holds {c1} compared with the empty set: not a duplicate; y holds {c2}, compared with {c1}.
    EXPECT_TRUE(doDossierExiste(x));
    EXPECT_TRUE(doDossierExiste(y));
    EXPECT_TRUE(doExiste(".CMO", c1) && doExiste(".CMO", c2));
    EXPECT_TRUE(doDossierExiste(z));
    EXPECT_FALSE(doDossierExiste(w));
    EXPECT_TRUE(doExiste(".CMO", c3));
    EXPECT_EQ(ElementsDossierCompterDe(kElementCommunication, c3), 1u);
}

TEST_F(Dossiers_, WebEtComptes) {
    const uint32_t dossier = doDossier(ouvre);
    const uint32_t e1 = doElement(dossier, kElementAbsence, 0);
    const uint32_t p1 = doPunition(ouvre), p2 = doPunition(calme), s = doSanction(ouvre);
    doElement(dossier, kElementPunition, p1);
    doElement(dossier, kElementPunition, p2);
    const uint32_t e4 = doElement(dossier, kElementSanction, s);
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossier));
    EXPECT_EQ(DossierNombreElements(), 4u);
    EXPECT_EQ(DossierCompterPunitionsLiees(), 1u);
    EXPECT_EQ(DossierAElementWeb(), 0);
    // One element published: its file too, not the other elements; unpublished: the file stays.
    ASSERT_TRUE(StockageAllerAuRecord(UniteElementsDossier().Table(), e4));
    ASSERT_TRUE(ElementDossierModifierWeb(1));
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossier));
    EXPECT_EQ(DossierCourant().Web, 1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteElementsDossier().Table(), e1));
    EXPECT_EQ(ElementDossierCourant().Web, 0);
    ASSERT_TRUE(StockageAllerAuRecord(UniteElementsDossier().Table(), e4));
    ASSERT_TRUE(ElementDossierModifierWeb(0));
    ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), dossier));
    EXPECT_EQ(DossierCourant().Web, 1);
    // Propagated: every element.
    ASSERT_TRUE(DossierModifierWeb(1, true));
    uint32_t publies = 0;
    DossierParcourirElements([](void* p) { return *static_cast<uint32_t*>(p) += ElementDossierCourant().Web, false; }, &publies);
    EXPECT_EQ(publies, 4u);
    EXPECT_EQ(DossierWebDeLElement(s, kElementSanction), 1);

    // A set operation on an empty set pushes nothing and opens no bracket.
    LongSet vide{};
    LongSetInitialiser(vide);
    {
        essai::Journal journal;
        ElementsDossierSupprimerDuTableau(vide);
        EXPECT_EQ(journal.Texte(), "");
    }
    LongSet deux{};
    LongSetInitialiser(deux);
    LongSetAjouter(e1, deux);
    LongSetAjouter(9999, deux);
    ElementsDossierSupprimerDuTableau(deux);
    EXPECT_EQ(deux.Nombre, 1u) << "the element that could not be deleted goes back";
    EXPECT_EQ(ElementsDossierNombre(), 3u);
    LongSetLiberer(deux);
    LongSetLiberer(vide);
}

// With the punishments' own unit: a punishment given for an object that opens a file gets its
// file; deleted, it takes that file; a file deleted takes the punishment it alone held.
TEST_F(Dossiers_, PunitionsReelles) {
    struct Cas {
        const char* Nom;
        bool Ouvre;
        bool ParLeDossier; // the file deleted, else the punishment
    } cas[] = {{"object that opens no file", false, false}, {"punishment deleted", true, false}, {"file deleted", true, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.ObjetDossier = c.Ouvre ? ouvre : calme;
        r.DateDemande = 46320;
        const uint32_t dossiers = DossiersNombre();
        ASSERT_TRUE(PunitionCreer(r, false));
        const uint32_t punition = NumeroCourant(UnitePunitions());
        ASSERT_EQ(DossiersNombre(), dossiers + (c.Ouvre ? 1 : 0));
        if (!c.Ouvre) continue;
        ASSERT_TRUE(ElementsDossierTrouverDe(punition, kElementPunition));
        const uint32_t dossier = ElementDossierCourant().Dossier;
        ASSERT_TRUE(doDossierExiste(dossier));
        if (c.ParLeDossier) {
            ASSERT_TRUE(DossiersSupprimerParNumero(dossier));
            EXPECT_FALSE(doExiste(".PUN", punition));
        } else {
            ASSERT_TRUE(PunitionsSupprimerParNumero(punition));
            EXPECT_FALSE(doDossierExiste(dossier));
        }
        EXPECT_EQ(DossiersNombre(), dossiers);
        EXPECT_EQ(ElementsDossierCompterDe(kElementPunition, punition), 0u);
    }
}

// With the sanctions' and communications' own units: a sanction made in its file; a communication
// about it joins every file holding it; deleting one file keeps what the other holds; deleting the
// last takes the sanction and the communication.
TEST_F(Dossiers_, SanctionsEtCommunicationsReelles) {
    Sanction r{};
    r.Eleve = eleve;
    r.Date = 46330;
    r.ObjetDossier = ouvre;
    ASSERT_TRUE(SanctionCreerDansDossier(r, ouvre));
    const uint32_t sanction = NumeroCourant(UniteSanctions());
    const uint32_t premier = NumeroCourant(UniteDossiers());
    EXPECT_EQ(DossierCourant().Date, 46330.0);
    EXPECT_EQ(DossierCourant().Eleve, eleve);
    const uint32_t second = doDossier(calme, 46331);
    doElement(second, kElementSanction, sanction);
    Communication c;
    CommunicationVider(c);
    c.Eleve = eleve;
    c.Date = 46332;
    ASSERT_TRUE(CommunicationCreer(c));
    const uint32_t communication = NumeroCourant(UniteCommunications());
    DossiersAttacherCommunication(kElementSanction, sanction, communication);
    EXPECT_EQ(ElementsDossierCompterDe(kElementCommunication, communication), 2u);
    EXPECT_EQ(doElementsDe(premier), 2u);
    EXPECT_EQ(doElementsDe(second), 2u);

    ASSERT_TRUE(DossiersSupprimerParNumero(second));
    EXPECT_TRUE(doExiste(".SAN", sanction));
    EXPECT_TRUE(doExiste(".CMO", communication));
    EXPECT_EQ(ElementsDossierCompterDe(kElementCommunication, communication), 1u);
    ASSERT_TRUE(DossiersSupprimerParNumero(premier));
    EXPECT_FALSE(doExiste(".SAN", sanction));
    EXPECT_FALSE(doExiste(".CMO", communication));
    EXPECT_EQ(ElementsDossierNombre(), 0u);

    // Deleted by its own routine, a sanction takes the file of its object it alone held.
    ASSERT_TRUE(SanctionCreerDansDossier(r, ouvre));
    const uint32_t dossier = NumeroCourant(UniteDossiers());
    ASSERT_TRUE(doAller(".SAN", NumeroCourant(UniteSanctions())));
    SanctionSupprimer();
    EXPECT_FALSE(doDossierExiste(dossier));
    EXPECT_EQ(SanctionsNombre(), 0u);

    // A sanction whose file cannot be made is taken back: none outside a file.
    DossiersLibererTable();
    EXPECT_FALSE(SanctionCreerDansDossier(r, ouvre));
    EXPECT_EQ(SanctionsNombre(), 0u);
}

// A punishment's object changed: its files follow an object that opens a file; an object that opens
// none takes it out of its files (the file it alone held goes); without a file, an object that opens
// one gives it one.
TEST_F(Dossiers_, ObjetDUnePunitionChange) {
    struct Cas {
        const char* Nom;
        bool Ouvre;      // the punishment's first object
        uint32_t Nouvel; // 0: calme, 1: another that opens
        uint32_t DossiersAttendus;
        uint32_t ObjetDuPremierAttendu; // 0: the first file gone
    } cas[] = {
        {"no file, an object that opens", false, 1, 1, 0},
        {"to another object that opens", true, 1, 2, 1},
        {"to an object that opens none", true, 0, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        essai::PreparerBase();
        DefinirTables();
        eleve = doEleve("DURAND");
        ouvre = doObjet(0, "Violence", 1);
        calme = doObjet(0, "Bavardage", 0);
        const uint32_t racket = c.Nouvel ? doObjet(0, "Racket", 1) : 0;
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.ObjetDossier = c.Ouvre ? ouvre : calme;
        r.DateDemande = 46320;
        ASSERT_TRUE(PunitionCreer(r, false));
        const uint32_t punition = NumeroCourant(UnitePunitions());
        uint32_t premier = 0, autre = 0;
        if (c.Ouvre) {
            ASSERT_TRUE(ElementsDossierTrouverDe(punition, kElementPunition));
            premier = ElementDossierCourant().Dossier;
            autre = doDossier(calme, 46400);
            doElement(autre, kElementPunition, punition);
            doElement(autre, kElementAbsence, 0);
        }
        ASSERT_TRUE(doAller(".PUN", punition));
        ASSERT_TRUE(PunitionModifierObjetDossier(c.Nouvel ? racket : calme));
        EXPECT_EQ(DossiersNombre(), c.DossiersAttendus);
        EXPECT_TRUE(doExiste(".PUN", punition));
        if (!c.Ouvre) {
            ASSERT_TRUE(ElementsDossierTrouverDe(punition, kElementPunition));
            ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), ElementDossierCourant().Dossier));
            EXPECT_EQ(DossierCourant().Objet, racket);
            continue;
        }
        EXPECT_EQ(doDossierExiste(premier), c.ObjetDuPremierAttendu != 0);
        if (c.ObjetDuPremierAttendu) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), premier));
            EXPECT_EQ(DossierCourant().Objet, racket);
        }
        ASSERT_TRUE(StockageAllerAuRecord(UniteDossiers().Table(), autre));
        EXPECT_EQ(DossierCourant().Objet, calme) << "a file of another object keeps it";
        EXPECT_EQ(DossierNombreElements(), c.Nouvel ? 2u : 1u);
    }
}

} // namespace

// An absence or a lateness deleted by its own routine leaves every file that held it, the other
// pupil's event untouched; an absence's elements are gone when its follow-ups are deleted.
TEST_F(Dossiers_, AbsenceOuRetardSupprimeQuitteSesDossiers) {
    essai::GardeCrochet<TEvenementsEnregistrements> evenements{EvenementsEnregistrements};
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        const char* Tag;
        bool (*Creer)(uint32_t eleve, uint32_t place);
        bool (*Supprimer)();
    } cas[] = {
        {"absence", kElementAbsence, ".ABE", [](uint32_t e, uint32_t p) { return AbsenceCreer(e, 0, p, p + 2, 0); }, AbsenceSupprimer},
        {"lateness", kElementRetard, ".RET", [](uint32_t e, uint32_t p) { return RetardCreer(e, p, 0, 0, "", 5); }, RetardSupprimer},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(c.Creer(eleve, 10));
        const uint32_t evenement = NumeroCourant(*UniteParTag(c.Tag));
        ASSERT_TRUE(c.Creer(autreEleve, 20));
        const uint32_t autre = NumeroCourant(*UniteParTag(c.Tag));
        const uint32_t premier = doDossier(calme, 46310), second = doDossier(calme, 46311);
        doElement(premier, c.Genre, evenement);
        doElement(second, c.Genre, evenement);
        doElement(second, c.Genre, autre);
        uint32_t restantsAuxSuivis = 99;
        EvenementsDe(".SUI").AbonnerSuppression("EssaiDossiers", [&](uint32_t) { restantsAuxSuivis = ElementsDossierCompterDe(c.Genre, evenement); });

        ASSERT_TRUE(doAller(c.Tag, evenement));
        ASSERT_TRUE(c.Supprimer());
        EXPECT_FALSE(doExiste(c.Tag, evenement));
        EXPECT_EQ(ElementsDossierCompterDe(c.Genre, evenement), 0u);
        EXPECT_EQ(ElementsDossierCompterDe(c.Genre, autre), 1u);
        EXPECT_EQ(doElementsDe(premier), 0u);
        EXPECT_EQ(doElementsDe(second), 1u);
        if (c.Genre == kElementAbsence) {
            EXPECT_EQ(restantsAuxSuivis, 0u);
        }
        EvenementsEnregistrements.Desabonner("EssaiDossiers");
        ASSERT_TRUE(DossiersSupprimerParNumero(premier));
        ASSERT_TRUE(DossiersSupprimerParNumero(second));
        ASSERT_TRUE(doAller(c.Tag, autre));
        ASSERT_TRUE(c.Supprimer());
    }
}
