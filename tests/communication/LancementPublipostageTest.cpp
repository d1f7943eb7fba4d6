// The mail merge's production over a small base: ARNAUD's two guardians both receive letters,
// DUVAL's second guardian alone does, GIRARD has no guardians record, EMERY's one guardian takes
// e-mail. "Avis" (delay 15) is followed by "Rappel" (delay 0). Letters print without a printer into
// one PDF read back by pdftotext; mails go to the local listener.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QTest>
#include <QTemporaryDir>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "LancementEssai.h"
#include "ServiceImpressionEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/EnteteBase.h"
#include "dialogs/EtatVieScolaire.h"
#include "communication/EcouteurSmtp.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "communication/mailmerge/LancementPublipostage.h"
#include "controls/Ecran.h"
#include "tables/communication/ModelesLancement.h"
#include "controls/AdministrationPourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/ImpressionEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/PagesDessineesEssai.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {
namespace lancementpublipostage {

using essai_lancement::DernierCree;
using QZ = essai::Quinzaine;

struct Suivis {
    int courrier = 0, mail = 0;
    std::vector<std::string> interlocuteurs;
};

class LancementPublipostage_ : public essai_lancement::BaseLancementEssai {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PreparerLancement());
        ASSERT_TRUE(parametres::ModifierNumeroCourrier(41));
        ASSERT_NE(ActionDeSuiviCourrier(), 0u);
        ASSERT_NE(ActionDeSuiviMail(), 0u);

        arnaud = CreerEleve("ARNAUD", Famille("BRUN", true, "", "COLIN", true));
        duval = CreerEleve("DUVAL", Famille("ESNAULT", false, "", "FABRE", true));
        girard = CreerEleve("GIRARD", 0);
        emery = CreerEleve("EMERY", Famille("HUET", true, "huet@famille.example", "", false));
        quinzaine->Cours({});
        rappel = CreerModele("Rappel", 0, 0, "Rappel \\'abNom\\'bb");
        avis = CreerModele("Avis", IdentDe(rappel), 15, "Avis \\'abNom\\'bb \\'abN Abs.\\'bb absences");
        numerote = CreerModele("Numerote", 0, 0, "Lettre \\'abNumeroCourrier\\'bb de \\'abNom\\'bb");
    }
    void TearDown() override { RendreLancement(); }

    static uint32_t Famille(const char* nom1, bool lettre1, const char* email1, const char* nom2, bool lettre2) {
        Responsables f{};
        UniteResponsables().InitialiserEnregistrement(&f);
        f.R[0].Nom.Affecter(nom1);
        f.R[0].Prenoms.Affecter("Jo");
        f.R[0].DestinataireCourrier = lettre1;
        f.R[0].Email.Affecter(email1);
        f.R[0].AutorisationEmail = *email1 ? 1 : 0;
        f.R[1].Nom.Affecter(nom2);
        f.R[1].DestinataireCourrier = lettre2;
        EXPECT_TRUE(CreerResponsables(f));
        const uint32_t n = DernierCree(UniteResponsables());
        // a new family is given letters by the address rule; the office's choice made after
        LongSet refus;
        LongSetInitialiser(refus);
        if (!lettre1) LongSetAjouter(CoderReferenceResponsable(n, 1), refus);
        if (!lettre2) LongSetAjouter(CoderReferenceResponsable(n, 2), refus);
        if (refus.Nombre) ModifierDestinataireCourrierResponsablesDuTableau(refus, false);
        LongSetLiberer(refus);
        const Responsables lu = *LireEnregistrement<Responsables>(n);
        EXPECT_EQ(lu.R[0].DestinataireCourrier, lettre1 ? 1 : 0);
        EXPECT_EQ(lu.R[1].DestinataireCourrier, lettre2 ? 1 : 0);
        return n;
    }
    static uint32_t CreerEleve(const char* nom, uint32_t famille, uint32_t entreprise = 0, uint32_t maitre = 0) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Sam");
        e.DateNaissance = EncoderDate(2012, 3, 14);
        e.Responsables = famille;
        e.Entreprise = entreprise;
        e.MaitreStage = maitre;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return DernierCree(UniteEleves());
    }
    static uint32_t IdentDe(uint32_t modele) { return LireEnregistrement<LettreType>(modele)->Ident; }
    // The letter and mail follow-ups of an event (kind 0 absence, 1 lateness).
    static Suivis SuivisDe(uint32_t evenement, uint8_t genre = 0) {
        Suivis s;
        TTableStockage* t = UniteSuivis().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const Suivi& x = SuiviCourant();
            if (x.Genre != genre || x.Reference != evenement) continue;
            const bool courrier = x.ActionEnvoi == ActionDeSuiviCourrier(), mail = x.ActionEnvoi == ActionDeSuiviMail();
            if (!courrier && !mail) continue;
            EXPECT_NE(x.LettreType, 0u) << "the template the letter came from";
            EXPECT_FALSE(x.FichierLettre.Texte().empty()) << "the archived letter";
            s.courrier += courrier;
            s.mail += mail;
            s.interlocuteurs.push_back(x.InterlocuteurEnvoi.Texte());
        }
        return s;
    }
    // The local listener answering in that mode, and the mail connection to it.
    struct Courriel {
        essai::EcouteurSmtp ecouteur;
        TCourrierHtml courriel;
        explicit Courriel(const char* mode) : ecouteur(mode) {}
    };
    static void Connecter(Courriel& c) {
        ASSERT_GT(c.ecouteur.port, 0);
        essai::ReglerCourrierLocal(c.ecouteur.port);
        ASSERT_TRUE(c.courriel.Connecter()) << c.courriel.Erreur;
    }
    // Mailing through it with that output choice; the printed letters go into the run's PDF.
    DemandeLancementPublipostage ParCourriel(Courriel& c, bool imprimer, bool email) const {
        DemandeLancementPublipostage d;
        d.Imprimer = imprimer;
        d.Email = email;
        d.Courriel = &c.courriel;
        d.FichierPdf = pdf_;
        return d;
    }
    BilanLancementPublipostage Lancer(DemandeLancementPublipostage d = {}) {
        if (d.FichierPdf.empty() && d.Imprimer) d.FichierPdf = pdf_;
        return ProduireCourriersPublipostage(d);
    }
    std::string TextePdf() const { return test::Poppler("pdftotext", {QString::fromStdString(pdf_), "-"}); }
    int PagesPdf() const {
        const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(pdf_)});
        const size_t p = info.find("Pages:");
        return p == std::string::npos ? 0 : std::stoi(info.substr(p + 6));
    }
    static size_t Compter(const std::string& texte, const std::string& motif) {
        size_t n = 0;
        for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
        return n;
    }

    std::optional<test::ImprimantesEssai> sansImprimante_{std::in_place, std::vector<std::string>{}, ""};
    test::MessagesScriptes messages_;
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    uint32_t arnaud = 0, duval = 0, girard = 0, emery = 0, avis = 0, rappel = 0, numerote = 0;
};

// Without a printer, one PDF: a letter per guardian who receives letters, the second guardian's
// alone for DUVAL, one to nobody for the pupil without guardians record, who is named at the end.
// Each letter archived, each of its events given a letter follow-up per letter naming its
// guardian, and moved on to "Rappel", due in 15 days.
TEST_F(LancementPublipostage_, UneLettreParResponsableDansUnSeulPdf) {
    const uint32_t a1 = Cocher(arnaud, 7, avis), a2 = Cocher(arnaud, 8, avis);
    const uint32_t d1 = Cocher(duval, 7, avis), g1 = Cocher(girard, 9, avis);
    const double aujourdhui = std::floor(Maintenant());

    const BilanLancementPublipostage b = Lancer();

    EXPECT_EQ(b.LettresImprimees, 4u);
    EXPECT_EQ(b.Archives.size(), 4u);
    EXPECT_EQ(CourriersEnvoyesNombre(), 4u) << "each letter listed among the letters sent";
    EXPECT_EQ(b.ElevesSansResponsable, (std::vector<uint32_t>{girard}));
    EXPECT_TRUE(b.NonParvenues.empty());
    EXPECT_FALSE(b.ErreurFichier);
    EXPECT_EQ(b.LignesTraitees.size(), 4u) << "every ticked row, once";
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnLancementPublipostageNaPasDeResponsable") + "\n- GIRARD Sam\n");

    EXPECT_EQ(PagesPdf(), 4) << "one job, each letter from a new page";
    const std::string texte = TextePdf();
    EXPECT_EQ(Compter(texte, "Avis ARNAUD 2 absences"), 2u) << texte;
    EXPECT_EQ(Compter(texte, "Avis DUVAL 1 absences"), 1u) << texte;
    EXPECT_EQ(Compter(texte, "Avis GIRARD 1 absences"), 1u) << texte;

    for (const uint32_t a : {a1, a2}) {
        const Suivis s = SuivisDe(a);
        EXPECT_EQ(s.courrier, 2) << "one per guardian's letter";
        EXPECT_EQ(s.mail, 0);
        EXPECT_EQ(s.interlocuteurs, (std::vector<std::string>{"BRUN", "COLIN"}));
    }
    EXPECT_EQ(SuivisDe(d1).interlocuteurs, (std::vector<std::string>{"FABRE"}));
    EXPECT_EQ(SuivisDe(g1).interlocuteurs, (std::vector<std::string>{""}));
    for (const uint32_t a : {a1, a2, d1, g1}) {
        const Absence r = *LireEnregistrement<Absence>(a);
        EXPECT_EQ(r.LettreType, rappel);
        EXPECT_EQ(r.Selection, 0);
        EXPECT_DOUBLE_EQ(r.DateEcheance, aujourdhui + 15);
    }
}

// A single-guardian family whose hidden second block still says it receives letters: one letter,
// to the guardian shown, and one follow-up.
TEST_F(LancementPublipostage_, ResponsableUniqueUneSeuleLettre) {
    const uint32_t famille = Famille("IBERT", true, "", "", true);
    Responsables image = *LireEnregistrement<Responsables>(famille);
    image.R[0].ResponsableUnique = 1;
    bool modifie = false;
    SurEnregistrement(UniteResponsables(), famille, [&] { modifie = ModifierResponsables(image); });
    ASSERT_TRUE(modifie);
    ASSERT_EQ(LireEnregistrement<Responsables>(famille)->R[1].DestinataireCourrier, 1);
    const uint32_t seul = CreerEleve("IBERT", famille);
    const uint32_t a = Cocher(seul, 7, avis);

    const BilanLancementPublipostage b = Lancer();

    EXPECT_EQ(b.LettresImprimees, 1u);
    EXPECT_TRUE(b.ElevesSansResponsable.empty());
    EXPECT_EQ(PagesPdf(), 1);
    EXPECT_EQ(SuivisDe(a).interlocuteurs, (std::vector<std::string>{"IBERT"}));
}

// Where the event goes after its letter: the next template and its deadline, none for a delay of
// 0, nothing but its flag with one template for all.
TEST_F(LancementPublipostage_, SuiteDeLaSerie) {
    const double aujourdhui = std::floor(Maintenant());
    struct Cas {
        const char* pourquoi;
        uint32_t modele;
        bool unique;
        uint32_t lettreApres;
        double echeanceApres;
    } cas[] = {
        {"delay 15 and a next template", avis, false, rappel, aujourdhui + 15},
        {"delay 0, no next template", rappel, false, 0, 0},
        {"one template for all", avis, true, avis, 1},
    };
    int jour = 7;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        PublipostageDefinirTable();
        const uint32_t a = Cocher(girard, jour++, c.modele, 1);
        LettreTypeUnique = c.unique;
        LettreTypeParDefaut = c.unique ? numerote : 0;
        const BilanLancementPublipostage b = Lancer();
        EXPECT_EQ(b.LettresImprimees, 1u);
        const Absence r = *LireEnregistrement<Absence>(a);
        EXPECT_EQ(r.Selection, 0);
        EXPECT_EQ(r.LettreType, c.lettreApres);
        EXPECT_DOUBLE_EQ(r.DateEcheance, c.echeanceApres);
        EXPECT_EQ(SuivisDe(a).courrier, 1);
    }
}

// The letters' order: pupils by their first ticked row in the rows' order (GIRARD's rows come first
// here, though ARNAUD is first by name and record), each pupil's templates ascending ("Rappel" was
// created before "Avis", though GIRARD's "Avis" row comes first), guardian 1 before 2. GIRARD's "Avis" absence moved on to "Rappel" by its letter is not written about again
// under "Rappel" in the same run.
TEST_F(LancementPublipostage_, OrdreElevesModelesResponsables) {
    const double aujourdhui = std::floor(Maintenant());
    const uint32_t g1 = Cocher(girard, 9, avis), g2 = Cocher(girard, 10, rappel);
    const uint32_t a1 = Cocher(arnaud, 7, avis);

    const BilanLancementPublipostage b = Lancer();

    EXPECT_EQ(b.LettresImprimees, 4u);
    const std::string texte = TextePdf();
    std::vector<size_t> ou;
    size_t depuis = 0;
    for (const char* motif : {"Rappel GIRARD", "Avis GIRARD 1 absences", "Avis ARNAUD 1 absences", "Avis ARNAUD 1 absences"}) {
        const size_t p = texte.find(motif, depuis);
        ASSERT_NE(p, std::string::npos) << motif << " after " << depuis << ":\n" << texte;
        depuis = p + 1;
    }
    EXPECT_EQ(SuivisDe(a1).interlocuteurs, (std::vector<std::string>{"BRUN", "COLIN"})) << "guardian 1, then 2";
    EXPECT_EQ(SuivisDe(g1).courrier, 1) << "one letter, under its own template";
    EXPECT_EQ(SuivisDe(g2).courrier, 1);
    const Absence r1 = *LireEnregistrement<Absence>(g1), r2 = *LireEnregistrement<Absence>(g2);
    EXPECT_EQ(r1.LettreType, rappel);
    EXPECT_DOUBLE_EQ(r1.DateEcheance, aujourdhui + 15);
    EXPECT_EQ(r2.LettreType, 0u);
    EXPECT_DOUBLE_EQ(r2.DateEcheance, 0);
}

// Three copies of a numbered letter: three pages, each with its own number, the counter raised
// three times; the number read and raised in one change, so the preview's next number follows.
TEST_F(LancementPublipostage_, TroisCopiesNumerotees) {
    Cocher(girard, 7, numerote);
    DemandeLancementPublipostage d;
    d.Copies = 3;
    const BilanLancementPublipostage b = Lancer(d);
    EXPECT_EQ(b.LettresImprimees, 1u);
    EXPECT_EQ(b.Archives.size(), 1u) << "one letter, archived once";
    EXPECT_EQ(NumeroCourrier(), 44);
    EXPECT_EQ(PagesPdf(), 3);
    const std::string texte = TextePdf();
    for (const char* n : {"Lettre 42 de GIRARD", "Lettre 43 de GIRARD", "Lettre 44 de GIRARD"})
        EXPECT_EQ(Compter(texte, n), 1u) << n << "\n" << texte;
}

// With the school's printer, a private print service: the run's letters come back from its queue
// as one job, every letter in it (the queue's file holds its last job: a job per letter would leave
// GIRARD's alone).
TEST_F(LancementPublipostage_, UnSeulTravailSurLaFile) {
    sansImprimante_.reset();
    essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_EQ(SystemeImprimante.Lister(), std::vector<std::string>{cups.File()});
    Cocher(arnaud, 7, avis);
    Cocher(girard, 8, avis);
    const BilanLancementPublipostage b = ProduireCourriersPublipostage({});
    EXPECT_EQ(b.LettresImprimees, 3u);
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(travail), "-"});
    EXPECT_EQ(Compter(texte, "Avis ARNAUD 1 absences"), 2u) << texte;
    EXPECT_EQ(Compter(texte, "Avis GIRARD 1 absences"), 1u) << texte;
    LibererVyxPrinter();
}

// The ways of the letters for each output choice: EMERY's guardian takes e-mail, GIRARD's letter
// can only be printed.
TEST_F(LancementPublipostage_, VoiesSelonLeChoix) {
    struct Cas {
        const char* pourquoi;
        bool imprimer, email;
        uint32_t imprimees, envoyes;
        int courrierEmery, mailEmery;
        uint8_t voieEmery;
    } cas[] = {
        {"the print button: every letter printed, none mailed", true, false, 2, 0, 1, 0, kVoiePapier},
        {"print and mail: every letter printed, and mailed where it can be", true, true, 2, 1, 1, 1, kVoiePapierEtCourriel},
        {"mail: mailed where it can be, the rest printed", false, true, 1, 1, 0, 1, kVoieCourriel},
    };
    // the way recorded with the pupil's last letter sent
    const auto derniereVoie = [](uint32_t eleve) {
        int voie = -1;
        ParcourirNumeros(UniteCourriersEnvoyes().Table(), [&] {
            if (CourrierEnvoyeCourant().Genre == kCourrierEleve && CourrierEnvoyeCourant().Destinataire == eleve) voie = CourrierEnvoyeCourant().Voie;
            return false;
        });
        return voie;
    };
    int jour = 7;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        PublipostageDefinirTable();
        const uint32_t e = Cocher(emery, jour, avis), g = Cocher(girard, jour, avis);
        ++jour;
        Courriel m("accepte");
        ASSERT_NO_FATAL_FAILURE(Connecter(m));
        const BilanLancementPublipostage b = ProduireCourriersPublipostage(ParCourriel(m, c.imprimer, c.email));
        EXPECT_EQ(b.LettresImprimees, c.imprimees);
        EXPECT_EQ(b.CourrielsEnvoyes, c.envoyes);
        EXPECT_EQ(m.ecouteur.Recus().size(), qsizetype(c.envoyes));
        EXPECT_EQ(SuivisDe(e).courrier, c.courrierEmery);
        EXPECT_EQ(SuivisDe(e).mail, c.mailEmery);
        EXPECT_EQ(SuivisDe(g).courrier, 1);
        EXPECT_EQ(SuivisDe(g).mail, 0);
        EXPECT_EQ(Compter(TextePdf(), "Avis EMERY"), size_t(c.courrierEmery));
        EXPECT_EQ(derniereVoie(emery), c.voieEmery);
        EXPECT_EQ(derniereVoie(girard), kVoiePapier);
    }
}

// A template whose file is gone: its letters are not produced, its events stay due, its flag is
// cleared and one message says so at the end.
TEST_F(LancementPublipostage_, FichierAbsent) {
    const uint32_t a = Cocher(emery, 7, avis);
    const std::string fichier = LireEnregistrement<LettreType>(avis)->Fichier.Texte();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(CheminFichierCourrier(fichier, false))));
    const BilanLancementPublipostage b = Lancer();
    EXPECT_TRUE(b.ErreurFichier);
    EXPECT_EQ(b.LettresImprimees, 0u);
    EXPECT_EQ(LireEnregistrement<LettreType>(avis)->FichierPresent, 0);
    EXPECT_EQ(LireEnregistrement<Absence>(a)->Selection, 1);
    EXPECT_EQ(LireEnregistrement<Absence>(a)->LettreType, avis);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnLancementPublipostagePbFichier"));
}

// EMERY's guardian takes e-mail: mailed, not printed. An accepted mail gives a mail follow-up and
// moves the event on; a refused one is said with the address, and the letter, reached by nobody,
// leaves the event due and is named at the end.
TEST_F(LancementPublipostage_, CourrielAccepteOuRefuse) {
    struct Cas {
        const char* mode;
        uint32_t envoyes, refuses;
        bool avance;
    } cas[] = {{"accepte", 1, 0, true}, {"refuse", 0, 1, false}};
    int jour = 7;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        messages_.Textes.clear();
        PublipostageDefinirTable();
        const uint32_t a = Cocher(emery, jour++, avis, 1);
        Courriel m(c.mode);
        ASSERT_NO_FATAL_FAILURE(Connecter(m));
        const BilanLancementPublipostage b = Lancer(ParCourriel(m, false, true));
        EXPECT_EQ(b.CourrielsEnvoyes, c.envoyes);
        EXPECT_EQ(b.CourrielsRefuses, c.refuses);
        EXPECT_EQ(b.LettresImprimees, 0u);
        const Absence r = *LireEnregistrement<Absence>(a);
        const Suivis s = SuivisDe(a);
        if (c.avance) {
            EXPECT_EQ(r.Selection, 0);
            EXPECT_EQ(r.LettreType, rappel);
            EXPECT_EQ(s.mail, 1);
            EXPECT_EQ(s.courrier, 0);
            EXPECT_EQ(b.Archives.size(), 1u);
            const QJsonArray recus = m.ecouteur.Recus();
            ASSERT_EQ(recus.size(), 1);
            EXPECT_EQ(recus[0].toObject()["a"].toString().toStdString(), "Jo HUET <huet@famille.example>");
            EXPECT_NE(recus[0].toObject()["html"].toString().toStdString().find("EMERY"), std::string::npos);
            EXPECT_TRUE(messages_.Textes.empty());
        } else {
            EXPECT_EQ(r.Selection, 1);
            EXPECT_EQ(r.LettreType, avis);
            EXPECT_DOUBLE_EQ(r.DateEcheance, 1) << "the deadline put back as it was";
            EXPECT_EQ(s.mail + s.courrier, 0);
            EXPECT_TRUE(b.Archives.empty());
            ASSERT_EQ(b.NonParvenues.size(), 1u);
            EXPECT_EQ(b.NonParvenues[0].Eleve, emery);
            ASSERT_EQ(messages_.Textes.size(), 2u);
            EXPECT_NE(messages_.Textes[0].find("huet@famille.example"), std::string::npos) << messages_.Textes[0];
            EXPECT_NE(messages_.Textes[1].find("- EMERY Sam (Avis)"), std::string::npos) << messages_.Textes[1];
        }
    }
}

// Between the rows' fill and the launch another station has written about ARNAUD's absence: the
// launch reads the events again and writes nothing more about it, while GIRARD's letter goes. The
// absence grid's one row is ticked whatever the event's flag says: its letter goes.
TEST_F(LancementPublipostage_, EvenementDejaTraiteAilleursLaisse) {
    struct Cas {
        const char* pourquoi;
        bool ecran, selection;
        double echeance;
        bool lettre;
    } cas[] = {
        {"its letter sent there: flag cleared, next deadline", true, false, 5, false},
        {"one template for all there: only the flag cleared", true, false, 0, false},
        {"its deadline moved there", true, true, 5, false},
        {"the absence grid's row of an event not ticked", false, false, 0, true},
    };
    int jour = 7;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        PublipostageDefinirTable();
        AppelDepuisPublipostage = c.ecran;
        const uint32_t a = Cocher(arnaud, jour, avis), g = Cocher(girard, jour, avis);
        ++jour;
        ASSERT_TRUE(SurEnregistrement(UniteAbsences(), a, [&] { return AbsenceModifierPublipostage(avis, c.selection, c.echeance); }));
        const BilanLancementPublipostage b = Lancer();
        EXPECT_EQ(b.LettresImprimees, c.lettre ? 3u : 1u);
        EXPECT_EQ(Compter(TextePdf(), "ARNAUD"), c.lettre ? 2u : 0u);
        EXPECT_EQ(SuivisDe(a).courrier, c.lettre ? 2 : 0);
        const Absence r = *LireEnregistrement<Absence>(a);
        EXPECT_EQ(r.LettreType, c.lettre ? rappel : avis);
        if (!c.lettre) {
            EXPECT_DOUBLE_EQ(r.DateEcheance, c.echeance) << "the other station's deadline kept";
        }
        EXPECT_EQ(SuivisDe(g).courrier, 1);
    }
}

// Stopped before the second pupil: the first one's letter stays recorded, the second's event due.
TEST_F(LancementPublipostage_, InterruptionAvantLElevesuivant) {
    const uint32_t g = Cocher(girard, 7, avis), e = Cocher(emery, 8, avis);
    int demandes = 0;
    DemandeLancementPublipostage d;
    d.Interrompre = [&] { return ++demandes > 1; };
    const BilanLancementPublipostage b = Lancer(d);
    EXPECT_TRUE(b.Interrompu);
    EXPECT_EQ(b.LettresImprimees, 1u);
    EXPECT_EQ(LireEnregistrement<Absence>(g)->Selection + LireEnregistrement<Absence>(e)->Selection, 1);
}

// The internship letters: PAQUET's master takes e-mail, RENARD's has no address, SIMON's company has
// no master. Rows filled by the internship mode of the screen, under the events' internship
// templates.
class LancementStage_ : public LancementPublipostage_ {
protected:
    void SetUp() override {
        LancementPublipostage_::SetUp();
        ASSERT_TRUE(CreerCivilite("M."));
        const uint32_t monsieur = DernierCree(UniteCivilites());
        ASSERT_TRUE(CreerEntreprise("GARAGE DU CENTRE"));
        garage = DernierCree(UniteEntreprises());
        leroy = Maitre("LEROY", "leroy@garage.example", monsieur);
        moreau = Maitre("MOREAU", "", monsieur);
        paquet = CreerEleve("PAQUET", 0, garage, leroy);
        renard = CreerEleve("RENARD", 0, garage, moreau);
        simon = CreerEleve("SIMON", 0, garage);
        stage = CreerModele("Stage", IdentDe(rappel), 15,
                            "Stage \\'abNom\\'bb chez \\'abNomMStg.\\'bb \\'abNomEntreprise\\'bb : \\'abN Abs.\\'bb absences "
                            "\\'abN Ret.\\'bb retards",
                            14);
        stageAbsences = CreerModele("StageAbs", 0, 0, "Absences de \\'abNom\\'bb \\'abN Abs.\\'bb \\'abN Ret.\\'bb", 15);
        InitialiserFiltresVieScolaire(VieScolaire);
        for (CriteresCourrier* c : {&VieScolaire.CriteresAbsences, &VieScolaire.CriteresRetards}) {
            c->DateDebut = QZ::Jour(1);
            c->DateFin = QZ::Jour(30);
        }
        ModePublipostage = 3;
        GenresPublipostage = kFiltrePublipostageAbsences | kFiltrePublipostageRetards;
    }
    void TearDown() override {
        ModePublipostage = 1;
        GenresPublipostage = kFiltrePublipostageAbsences;
        LancementPublipostage_::TearDown();
    }
    uint32_t Maitre(const char* nom, const char* email, uint32_t civilite) {
        EXPECT_TRUE(CreerMaitreDeStage(nom, "Alex"));
        const uint32_t m = DernierCree(UniteMaitresDeStage());
        EXPECT_TRUE(ModifierEntrepriseMaitreDeStage(garage));
        EXPECT_TRUE(ModifierCiviliteMaitreDeStage(civilite));
        if (*email) {
            EXPECT_TRUE(ModifierEmailMaitreDeStage(email));
            EXPECT_TRUE(ModifierDMailMaitreDeStage(true));
        }
        return m;
    }
    // A day's morning absence, or a lateness, ticked for a letter under that internship template,
    // with a deadline.
    static uint32_t AbsenceStage(uint32_t eleve, int jour, uint32_t modele) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, QZ::Place(jour, 0), QZ::Place(jour, 1), 0));
        EXPECT_TRUE(AbsenceModifierLettreTypeEntreprise(modele));
        EXPECT_TRUE(AbsenceModifierSelection(true));
        EXPECT_TRUE(AbsenceModifierDateEcheance(3));
        return DernierCree(UniteAbsences());
    }
    static uint32_t RetardStage(uint32_t eleve, int jour, uint32_t modele) {
        EXPECT_TRUE(RetardCreer(eleve, QZ::Place(jour, 0), 0, 0, "", 5));
        EXPECT_TRUE(RetardModifierLettreTypeEntreprise(modele));
        EXPECT_TRUE(RetardModifierSelection(true));
        return DernierCree(UniteRetards());
    }
    static void Remplir() {
        PublipostageRemplirPour({VieScolaire.CriteresAbsences, VieScolaire.CriteresRetards, {}});
    }

    uint32_t garage = 0, leroy = 0, moreau = 0, paquet = 0, renard = 0, simon = 0, stage = 0, stageAbsences = 0;
};

// One letter per pupil and template, to the master: mailed to the one who takes e-mail, printed for
// the one without address and for the company without master. Each follow-up names the master by
// civility and name, or the company; the events only lose their letter-to-send flag.
TEST_F(LancementStage_, UneLettreParMaitre) {
    const uint32_t ap = AbsenceStage(paquet, 7, stage), rp = RetardStage(paquet, 8, stage);
    const uint32_t ar = AbsenceStage(renard, 7, stage), as = AbsenceStage(simon, 9, stage);
    Remplir();
    ASSERT_EQ(PublipostageCompterCourriers(), 4u);
    Courriel m("accepte");
    ASSERT_NO_FATAL_FAILURE(Connecter(m));
    DemandeLancementPublipostage d = ParCourriel(m, false, true);
    d.CategorieLettre = 14;

    const BilanLancementPublipostage b = ProduireCourriersMaitresDeStage(d);

    EXPECT_EQ(b.CourrielsEnvoyes, 1u);
    EXPECT_EQ(b.LettresImprimees, 2u);
    EXPECT_EQ(b.Archives.size(), 3u);
    EXPECT_TRUE(b.ElevesSansResponsable.empty()) << "no guardian is looked at";
    EXPECT_TRUE(b.NonParvenues.empty());
    EXPECT_TRUE(messages_.Textes.empty());
    const QJsonArray recus = m.ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_EQ(recus[0].toObject()["a"].toString().toStdString(), "Alex LEROY <leroy@garage.example>");
    const std::string html = recus[0].toObject()["html"].toString().toStdString();
    EXPECT_NE(html.find("Stage PAQUET chez LEROY GARAGE DU CENTRE : 1 absences 1 retards"), std::string::npos) << html;

    EXPECT_EQ(PagesPdf(), 2);
    // the lines as laid out, joined by single spaces
    std::string texte;
    for (const char ch : TextePdf())
        if (!std::isspace(static_cast<unsigned char>(ch))) texte += ch;
        else if (!texte.empty() && texte.back() != ' ') texte += ' ';
    EXPECT_EQ(Compter(texte, "Stage RENARD chez MOREAU GARAGE DU CENTRE : 1 absences 0 retards"), 1u) << texte;
    EXPECT_EQ(Compter(texte, "Stage SIMON chez GARAGE DU CENTRE : 1 absences 0 retards"), 1u) << texte;

    struct Attendu {
        const char* pourquoi;
        uint32_t evenement;
        uint8_t genre;
        int courrier, mail;
        const char* interlocuteur;
    } attendus[] = {
        {"PAQUET's absence, mailed", ap, 0, 0, 1, "M. LEROY"},
        {"PAQUET's lateness in the same letter", rp, 1, 0, 1, "M. LEROY"},
        {"RENARD's, printed: no address", ar, 0, 1, 0, "M. MOREAU"},
        {"SIMON's, printed: no master", as, 0, 1, 0, "GARAGE DU CENTRE"},
    };
    for (const Attendu& a : attendus) {
        SCOPED_TRACE(a.pourquoi);
        const Suivis s = SuivisDe(a.evenement, a.genre);
        EXPECT_EQ(s.courrier, a.courrier);
        EXPECT_EQ(s.mail, a.mail);
        EXPECT_EQ(s.interlocuteurs, std::vector<std::string>{a.interlocuteur});
    }
    for (const uint32_t a : {ap, ar, as}) {
        const Absence r = *LireEnregistrement<Absence>(a);
        EXPECT_EQ(r.Selection, 0);
        EXPECT_EQ(r.LettreTypeEntreprise, stage) << "no next template";
        EXPECT_DOUBLE_EQ(r.DateEcheance, 3) << "no new deadline";
    }
    EXPECT_EQ(LireEnregistrement<Retard>(rp)->Selection, 0);
    // the letters-sent page: each master's letter under the master, SIMON's under the pupil
    std::multiset<std::pair<int, uint32_t>> envoyes;
    ParcourirNumeros(UniteCourriersEnvoyes().Table(), [&] {
        envoyes.insert({CourrierEnvoyeCourant().Genre & 0x7F, CourrierEnvoyeCourant().Destinataire});
        return false;
    });
    EXPECT_EQ(envoyes, (std::multiset<std::pair<int, uint32_t>>{
                           {kCourrierEleve, simon}, {kCourrierMaitreDeStage, leroy}, {kCourrierMaitreDeStage, moreau}}));
}

// The master's server refuses the mail: the letter reached nobody, the absence stays due, and the
// end names the pupil.
TEST_F(LancementStage_, CourrielRefuseAuMaitre) {
    const uint32_t a = AbsenceStage(paquet, 7, stage);
    Remplir();
    Courriel m("refuse");
    ASSERT_NO_FATAL_FAILURE(Connecter(m));
    const BilanLancementPublipostage b = ProduireCourriersMaitresDeStage(ParCourriel(m, false, true));
    EXPECT_EQ(b.CourrielsRefuses, 1u);
    ASSERT_EQ(b.NonParvenues.size(), 1u);
    EXPECT_EQ(b.NonParvenues[0].Eleve, paquet);
    EXPECT_TRUE(b.Archives.empty());
    EXPECT_EQ(LireEnregistrement<Absence>(a)->Selection, 1);
    EXPECT_EQ(SuivisDe(a).courrier + SuivisDe(a).mail, 0);
    ASSERT_EQ(messages_.Textes.size(), 2u);
    EXPECT_NE(messages_.Textes[0].find("leroy@garage.example"), std::string::npos) << messages_.Textes[0];
    EXPECT_NE(messages_.Textes[1].find("- PAQUET Sam (Stage)"), std::string::npos) << messages_.Textes[1];
}

// An absences-only internship letter takes no lateness: the lateness under it stays due.
TEST_F(LancementStage_, ModeleDesAbsencesSansRetards) {
    const uint32_t a = AbsenceStage(renard, 7, stageAbsences), r = RetardStage(renard, 8, stageAbsences);
    Remplir();
    DemandeLancementPublipostage d;
    d.FichierPdf = pdf_;
    const BilanLancementPublipostage b = ProduireCourriersMaitresDeStage(d);
    EXPECT_EQ(b.LettresImprimees, 1u);
    EXPECT_EQ(Compter(TextePdf(), "Absences de RENARD 1 0"), 1u) << TextePdf();
    EXPECT_EQ(LireEnregistrement<Absence>(a)->Selection, 0);
    EXPECT_EQ(LireEnregistrement<Retard>(r)->Selection, 1);
    EXPECT_EQ(SuivisDe(r, 1).courrier, 0);
}

// The launch dialog in internship mode, as the screen's mode 3 opens it: the internship template
// listed with its two pupils, "En PDF": the letters go to the masters (both printed, the address
// not used by this button), the events only lose their flag.
TEST_F(LancementStage_, DepuisLeDialogueAuxMaitres) {
    const uint32_t ap = AbsenceStage(paquet, 7, stage), ar = AbsenceStage(renard, 7, stage);
    Remplir();
    int dialogues = 0;
    uint32_t listes = 0;
    test::Repondeur<TFicheLancementPublipostage> r([&](TFicheLancementPublipostage* f) {
        ++dialogues;
        EXPECT_TRUE(f->PourMaitresDeStage);
        EXPECT_EQ(f->CategorieLettre, 14);
        for (int ligne = 1; f->AllerAuModele(ligne); ++ligne) {
            ++listes;
            EXPECT_EQ(ModeleLancementCourant().LettreType, stage);
            EXPECT_EQ(ModeleLancementCourant().NombreEleves, 2u);
        }
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf_)); });
        QTest::mouseClick(f->BtnPdf, Qt::LeftButton);
    });
    LongSet lignes;
    LongSetInitialiser(lignes);
    EXPECT_TRUE(LancerPublipostage(lignes, "Stages", true));
    EXPECT_EQ(lignes.Nombre, 2u);
    LongSetLiberer(lignes);
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(listes, 1u) << "the internship template alone";
    const std::string texte = TextePdf();
    EXPECT_EQ(Compter(texte, "Stage PAQUET chez LEROY"), 1u) << texte;
    EXPECT_EQ(Compter(texte, "Stage RENARD chez MOREAU"), 1u) << texte;
    for (const uint32_t a : {ap, ar}) {
        EXPECT_EQ(LireEnregistrement<Absence>(a)->Selection, 0);
        EXPECT_EQ(LireEnregistrement<Absence>(a)->LettreTypeEntreprise, stage) << "no next template for the masters";
    }
}

} // namespace lancementpublipostage
} // namespace
} // namespace tvl
