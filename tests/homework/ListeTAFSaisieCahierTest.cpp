// The entry screen's work list on a base made on disk, the secretary logged in through the login
// window: work added from a heading's popup (empty or from a model) with the next occurrence proposed
// as its due date, a duplicate of text and due date refused, the description and due date changed in
// place; each checked in the base saved, closed and opened again. The list is docked in a panel fed
// as the entry screen feeds it. Then the due dates of work pasted with its entry, which keep their
// distance in occurrences.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "admin/AccesDroits.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "homework/ListeTAFSaisieCahier.h"
#include "homework/SelectionDocumentJoint.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Interlocuteurs.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "recordstore/NetBases.h"
#include "tables/EssaiTables.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

// Answers the fields that open in place over the list, in turn: a text field gets its text typed
// over what it shows (none: left as it is), a date field its date typed (0: left); then the key.
struct Frappe {
    bool Date = false;
    std::string Texte;
    double Jour = 0;
    Qt::Key Touche = Qt::Key_Return;
};

Frappe Texte(std::string texte = {}, Qt::Key touche = Qt::Key_Return) { return {false, std::move(texte), 0, touche}; }
Frappe Date(double jour = 0, Qt::Key touche = Qt::Key_Return) { return {true, {}, jour, touche}; }

class ClavierTAF {
public:
    explicit ClavierTAF(std::deque<Frappe> frappes) : frappes_(std::move(frappes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] { Repondre(); });
        minuteur_.start(5);
    }
    std::vector<std::string> TextesVus;
    std::vector<double> DatesVues;
    bool Fini() const { return frappes_.empty() && !TesterSaisieEnCours(); }

private:
    void Repondre() {
        if (frappes_.empty()) return;
        const Frappe f = frappes_.front();
        if (!f.Date) {
            TChampsSaisieTexteRichEdit* c = ChampSaisieTexteRiche.data();
            if (!c || !c->isVisible() || c->property("essaiRepondu").toBool()) return;
            c->setProperty("essaiRepondu", true);
            frappes_.pop_front();
            TextesVus.push_back(c->Text());
            if (!f.Texte.empty()) {
                QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(c, vcl::AnsiToQString(f.Texte));
            }
            QTest::keyClick(c, f.Touche);
            return;
        }
        TChampsSaisieDate* d = ChampSaisieDate.data();
        if (!d || !d->isVisible() || d->property("essaiRepondu").toBool()) return;
        d->setProperty("essaiRepondu", true);
        frappes_.pop_front();
        DatesVues.push_back(d->Date());
        if (f.Jour != 0) QTest::keyClicks(d, QString::fromLatin1(FormaterDateHeure("dd/mm/yyyy", f.Jour).c_str()));
        QTest::keyClick(d, f.Touche);
    }
    std::deque<Frappe> frappes_;
    QTimer minuteur_;
};

bool Attendre(const std::function<bool()>& fait) {
    return QTest::qWaitFor(fait, 30000);
}

class ListeTAFDisque : public essai::BaseSurDisque {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // the week and the year given to the new base below
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::ConnexionNotes connexion;
    std::vector<std::string> messages;
    QWidget panneau;
    std::unique_ptr<TListeTAFSaisieCahier> liste;
    SeanceAfficheeCahier seance;
    uint32_t mardi = 0, jeudi = 0, dupont = 0;
    int32_t semaine = 0;
    double dateMardi = 0;

    void SetUp() override {
        PreparerCoquille();
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        essai::InstallerInterlocuteurLocal();
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        DonnerGrille();
        ASSERT_EQ(PlacesParJourGrille(), 8);
        ConstruireCours();
        // an entry already written for the Tuesday lesson, as after a title typed
        ASSERT_TRUE(CreerCahierDeTexte("Le\xE7on", mardi, Semaine()));
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        Docker();
    }
    void TearDown() override {
        liste.reset();
        TGestionnaireTypesInterlocuteur::Finaliser();
        essai::BaseSurDisque::TearDown();
    }

    // The administration sets a new base's week: here Monday to Friday open, eight places a day, in
    // the header saved with the base.
    static void DonnerGrille() {
        ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 8, 31);
        c.DernierJour = EncoderDate(2027, 7, 3);
        c.DemiJournees.fill(0);
        for (size_t j = 0; j < 10; ++j) c.DemiJournees[j] = 1;
        EcrireCalendrier(c);
        CalculerBornesPeriodesParDefaut(false);
        ParametresBase& p = ParametresBaseCourante();
        p.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        p.Grille.Valeurs[1] = 1;
        p.Grille.Valeurs[2] = 8;
        p.Grille.Valeurs[3] = 8;
        p.Grille.Valeurs[7] = 4;
        CalculerDebutSemaineAnnee();
        ReseauDeverrouillerBase(false);
    }
    TypeDomaineHebdomadaire Semaine() const {
        TypeDomaineHebdomadaire s{};
        s.Ajouter(semaine);
        return s;
    }
    static uint32_t Place(int indiceJour, int creneau) {
        return uint32_t(CompterJoursOuvresAvant(indiceJour) * PlacesParJourGrille() + creneau);
    }
    uint32_t UnCours(uint32_t classe, uint32_t matiere, uint32_t place) {
        Cours r{};
        r.Classe = classe;
        r.Matiere = matiere;
        r.Place = place;
        r.Duree = 1;
        r.Quinzaine = 2;
        for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
        EXPECT_TRUE(CoursCreer(r));
        const uint32_t cours = CoursNumeroCourant();
        EXPECT_TRUE(AjouterProfesseursAuCours({dupont}));
        return cours;
    }
    // 6A's maths with DUPONT on Tuesday and Thursday, every week; the week shown is the first after
    // the third whose Tuesday and Thursday are no holidays.
    void ConstruireCours() {
        ASSERT_TRUE(EstJourOuvre(1) && EstJourOuvre(3));
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerMatiere("MATHS", "MAT", 0, 0, false));
        const uint32_t maths = StockageNumeroRecordCourant(UniteMatieres().Table());
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        dupont = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        mardi = UnCours(classe, maths, Place(1, 1));
        jeudi = UnCours(classe, maths, Place(3, 1));
        for (semaine = 3; semaine < 40; ++semaine) {
            dateMardi = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(Place(1, 1)), semaine));
            if (!EstJourFerie(dateMardi) && !EstJourFerie(dateMardi + 2)) break;
        }
    }
    // The list in its panel, fed as the entry screen feeds it.
    void Docker() {
        panneau.resize(760, 300);
        liste = std::make_unique<TListeTAFSaisieCahier>(&panneau);
        liste->ListeTAF->SetBounds(0, 0, 760, 300);
        liste->CreerCahierVide = [this]() -> uint32_t {
            return CreerCahierDeTexte("", mardi, Semaine()) ? CahierDeTexteNumeroCourant() : 0;
        };
        liste->AfficherCahier = [this] { AfficherCahier(); };
        OptionsPublicationCahier o;
        o.DocumentsPublies = o.UrlPubliees = o.DocumentsAffiches = o.UrlAffichees = true;
        o.TailleMaxDocument = 1000;
        liste->DeclarerColonnesTravaux(o);
        liste->DisposerColonnesTravaux(760, 5);
        panneau.show();
        AfficherCahier();
    }
    // The screen's display of the entry: an entry left empty goes, then the list is rebuilt.
    void AfficherCahier() {
        seance.Cours = mardi;
        seance.Semaine = Semaine();
        seance.Date = dateMardi;
        seance.Professeur = dupont;
        seance.Cahier = CahierDeTexteExiste(mardi, Semaine()) ? CahierDeTexteNumeroCourant() : 0;
        if (seance.Cahier != 0 && CahierDeTexteEstVide()) {
            SupprimerCahierDeTexte();
            seance.Cahier = 0;
        }
        seance.Consultation = !AccesEnModification();
        seance.SaisieAutorisee = droits::AutoriseSaisieCahierDeTexte();
        liste->ActualiserAffichageListeTravauxAFaireDuCahierDeTexte(seance);
    }
    uint32_t Cahier() { return CahierDeTexteExiste(mardi, Semaine()) ? CahierDeTexteNumeroCourant() : 0; }

    QPoint Cellule(int position, const char* colonne) {
        auto* l = liste->ListeTAF->Liste;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(liste->ListeTAF->LireNumeroColonne(colonne)) - 1, position + l->FixedRows() - 1, r);
        return {r.Left + 6, r.Top + 6};
    }
    // Clicks a heading and then the popup's item of that text.
    void ChoisirDansPopup(uint8_t genre, const std::string& texte) {
        QTest::mouseClick(liste->ListeTAF->Liste->Client(), Qt::LeftButton, {}, Cellule(liste->PositionEnteteGenre(genre), "ColDescription"));
        QMenu* m = liste->PopupCreationElementTAF;
        ASSERT_TRUE(Attendre([m] { return m->isVisible(); })) << "the heading opens no popup";
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || vcl::QStringToAnsi(a->text()) != texte) continue;
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            return;
        }
        ADD_FAILURE() << texte << " is not in the popup";
        m->close();
    }
    std::vector<std::string> TextesPopup() {
        std::vector<std::string> v;
        for (QAction* a : liste->PopupCreationElementTAF->actions())
            v.push_back(a->isSeparator() ? "-" : vcl::QStringToAnsi(a->text()));
        return v;
    }
    void Photographier(const std::string& nom) {
        QApplication::processEvents();
        test::SauverImage(&panneau, nom);
    }
    void SauverEtRouvrir() {
        liste.reset();
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_FALSE(BaseChargee());
        ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false)) << (messages.empty() ? "" : messages.back());
    }
    struct Lu {
        std::string Texte;
        uint8_t Genre;
        double Echeance;
        bool operator==(const Lu&) const = default;
        friend void PrintTo(const Lu& l, std::ostream* os) { *os << l.Texte << " (" << int(l.Genre) << ") " << l.Echeance; }
    };
    std::vector<Lu> TravauxLus() {
        std::vector<Lu> v;
        for (uint32_t t : TravauxDuCahier(Cahier())) {
            const auto r = LireEnregistrement<TravailAFaire>(t);
            v.push_back({r->Libelle.Texte(), r->Genre, r->DateEcheance});
        }
        return v;
    }
};

// From a model of the teacher's whose label holds an accelerator mark: the popup lists the new
// item, the common models then his own, and the models' window; the description comes without the
// mark, the date field opens on the Thursday, the next occurrence of the lesson, and Enter keeps it.
TEST_F(ListeTAFDisque, TravailDUnModeleAvecSaDateProposee) {
    ASSERT_TRUE(CreerModeleTravailAFaire(dupont, "Fiche &B", kGenreModeleAFaire));
    ASSERT_EQ(liste->PositionEnteteGenre(kTravailAApprendre), 1);
    ASSERT_EQ(liste->PositionEnteteGenre(kTravailAFaire), 2);
    Photographier("liste-taf-entetes-secretaire");
    ClavierTAF clavier({Texte(), Date()});
    ChoisirDansPopup(kTravailAFaire, "Fiche &B");
    const std::vector<std::string> popup = TextesPopup();
    ASSERT_GE(popup.size(), 4u);
    EXPECT_EQ(popup.front(), TraduireCle("EcnAffSaisieCahierPopupCreation"));
    EXPECT_EQ(popup.back(), TraduireCle("EcnAffSaisieCahierPopupCreationModele"));
    ASSERT_TRUE(Attendre([&] { return clavier.Fini(); })) << "the fields in place were not answered";
    ASSERT_EQ(clavier.TextesVus.size(), 1u);
    EXPECT_EQ(clavier.TextesVus[0], "Fiche B");
    ASSERT_EQ(clavier.DatesVues.size(), 1u);
    EXPECT_EQ(clavier.DatesVues[0], dateMardi + 2) << "the Thursday's lesson is proposed";
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(liste->PositionLigneTravail(TravauxDuCahier(Cahier()).at(0)), 3) << "under its heading";
    Photographier("liste-taf-travail-modele-secretaire");

    SauverEtRouvrir();
    EXPECT_EQ(TravauxLus(), (std::vector<Lu>{{"Fiche B", kTravailAFaire, dateMardi + 2}}));
}

// The same text for the same due date is refused: typed as a new item, and reached by moving
// another item's date onto it; the stored item keeps its date. A new item whose date entry is
// abandoned is not created, and the entry holds only what it held.
TEST_F(ListeTAFDisque, DoublonRefuse) {
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, Cahier(), dateMardi + 2));
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, Cahier(), dateMardi + 7));
    AfficherCahier();
    const std::string refus = TraduireCle("EcnAffSaisieCahierTravailAFaireDejaExistantAvecDescEtDate");
    {
        ClavierTAF clavier({Texte("Exercice 4"), Date()});
        ChoisirDansPopup(kTravailAFaire, TraduireCle("EcnAffSaisieCahierPopupCreation"));
        ASSERT_TRUE(Attendre([&] { return clavier.Fini(); }));
        ASSERT_EQ(messages, std::vector<std::string>{refus});
    }
    {
        messages.clear();
        ClavierTAF clavier({Texte("Exercice 5"), Date(0, Qt::Key_Escape)});
        ChoisirDansPopup(kTravailAFaire, TraduireCle("EcnAffSaisieCahierPopupCreation"));
        ASSERT_TRUE(Attendre([&] { return clavier.Fini(); }));
        EXPECT_TRUE(messages.empty());
    }
    {
        // the second item's date moved onto the first's
        const uint32_t second = TravauxDuCahier(Cahier()).at(1);
        ClavierTAF clavier({Date(dateMardi + 2)});
        QTest::mouseDClick(liste->ListeTAF->Liste->Client(), Qt::LeftButton, {}, Cellule(liste->PositionLigneTravail(second), "ColDate"));
        ASSERT_TRUE(Attendre([&] { return clavier.Fini(); }));
        EXPECT_EQ(clavier.DatesVues, std::vector<double>{dateMardi + 7});
        ASSERT_EQ(messages, std::vector<std::string>{refus});
    }
    Photographier("liste-taf-doublon-refuse-secretaire");
    SauverEtRouvrir();
    EXPECT_EQ(TravauxLus(), (std::vector<Lu>{{"Exercice 4", kTravailAFaire, dateMardi + 2}, {"Exercice 4", kTravailAFaire, dateMardi + 7}}));
}

// The description and the due date changed in place are kept; a new work to learn typed from the
// empty item gets the proposed date too. The rows follow: the item under its genre, three lines high
// with three files.
TEST_F(ListeTAFDisque, ModificationsEnPlaceGardees) {
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, Cahier(), dateMardi + 2));
    const uint32_t travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    for (const char* nom : {"a.pdf", "b.pdf", "c.pdf"}) {
        ASSERT_TRUE(CreerDocumentJoint(dupont, std::string("/nulle/part/") + nom, nom, "", 0, 0, kNatureDocumentFichier));
        ASSERT_TRUE(CreerRelationDocumentJointTAF(StockageNumeroRecordCourant(UniteDocumentsJoints().Table()), travail, Cahier()));
    }
    AfficherCahier();
    auto* l = liste->ListeTAF->Liste;
    const int position = liste->PositionLigneTravail(travail);
    ASSERT_EQ(position, 3);
    EXPECT_EQ(l->LireHauteurLigne(position + l->FixedRows() - 1), 3 * (l->DefaultRowHeight() + l->ListLineWidth()) - l->ListLineWidth());
    {
        ClavierTAF clavier({Texte("Exercices 4 et 5 page 12")});
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, Cellule(position, "ColDescription"));
        ASSERT_TRUE(Attendre([&] { return clavier.Fini(); }));
        EXPECT_EQ(clavier.TextesVus, std::vector<std::string>{"Exercice 4"});
    }
    {
        ClavierTAF clavier({Date(dateMardi + 9)});
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, Cellule(liste->PositionLigneTravail(travail), "ColDate"));
        ASSERT_TRUE(Attendre([&] { return clavier.Fini(); }));
    }
    {
        ClavierTAF clavier({Texte("Theoreme de Pythagore"), Date()});
        ChoisirDansPopup(kTravailAApprendre, TraduireCle("EcnAffSaisieCahierPopupCreation"));
        ASSERT_TRUE(Attendre([&] { return clavier.Fini(); }));
        EXPECT_EQ(clavier.DatesVues, std::vector<double>{dateMardi + 2});
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    Photographier("liste-taf-modifications-secretaire");
    SauverEtRouvrir();
    EXPECT_EQ(TravauxLus(), (std::vector<Lu>{{"Theoreme de Pythagore", kTravailAApprendre, dateMardi + 2},
                                             {"Exercices 4 et 5 page 12", kTravailAFaire, dateMardi + 9}}));
}

// In the year's last week the due date proposed is the lesson's own date, though the Thursday's
// lesson is still in the year; the occurrence had no entry: the new work makes it.
TEST_F(ListeTAFDisque, DerniereSemaineDateDeLaSeance) {
    const CalendrierBase c = LireCalendrier();
    semaine = int32_t(std::floor((c.DernierJour - OrigineGrille()) / 7)) + 1;
    dateMardi = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(Place(1, 1)), semaine));
    ASSERT_LE(dateMardi + 2, c.DernierJour);
    ASSERT_FALSE(EstJourFerie(dateMardi));
    AfficherCahier();
    ASSERT_EQ(seance.Cahier, 0u);
    ClavierTAF clavier({Texte("Revisions"), Date()});
    ChoisirDansPopup(kTravailAApprendre, TraduireCle("EcnAffSaisieCahierPopupCreation"));
    ASSERT_TRUE(Attendre([&] { return clavier.Fini(); }));
    EXPECT_EQ(clavier.DatesVues, std::vector<double>{dateMardi});
    SauverEtRouvrir();
    EXPECT_EQ(TravauxLus(), (std::vector<Lu>{{"Revisions", kTravailAApprendre, dateMardi}}));
}

// A work item deleted with the Delete key, the question answered Yes: it goes with the document
// linked only to it; the document another item holds stays.
TEST_F(ListeTAFDisque, SuppressionAvecSesDocuments) {
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, Cahier(), dateMardi + 2));
    const uint32_t premier = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    ASSERT_TRUE(CreerTravailAFaire("Exercice 5", kTravailAFaire, Cahier(), dateMardi + 7));
    const uint32_t second = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    ASSERT_TRUE(CreerDocumentJoint(dupont, "https://exemple.fr/seul", "Seul", "", 0, 0, kNatureDocumentLien));
    ASSERT_TRUE(CreerRelationDocumentJointTAF(StockageNumeroRecordCourant(UniteDocumentsJoints().Table()), premier, Cahier()));
    ASSERT_TRUE(CreerDocumentJoint(dupont, "https://exemple.fr/partage", "Partage", "", 0, 0, kNatureDocumentLien));
    const uint32_t partage = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    ASSERT_TRUE(CreerRelationDocumentJointTAF(partage, premier, Cahier()));
    ASSERT_TRUE(CreerRelationDocumentJointTAF(partage, second, Cahier()));
    AfficherCahier();
    auto* l = liste->ListeTAF->Liste;
    // a heading is not deleted
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Cellule(liste->PositionEnteteGenre(kTravailAFaire), "ColDate"));
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_TRUE(messages.empty());
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Cellule(liste->PositionLigneTravail(premier), "ColDate"));
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffSaisieCahierConfirmerSuppression")});
    SauverEtRouvrir();
    EXPECT_EQ(TravauxLus(), (std::vector<Lu>{{"Exercice 5", kTravailAFaire, dateMardi + 7}}));
    std::vector<std::string> documents;
    TTableStockage* t = UniteDocumentsJoints().Table();
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) documents.push_back(DocumentJointCourant().Libelle.Texte());
    EXPECT_EQ(documents, std::vector<std::string>{"Partage"});
}

// The mouse over a links cell too narrow for its label shows the labels as a hint; the work table
// stays on the item it was on.
TEST_F(ListeTAFDisque, BulleDesLiensSansDeplacerLeTravail) {
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, Cahier(), dateMardi + 2));
    const uint32_t premier = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    const std::string long_ = "https://exemple.fr/un/chemin/bien/trop/long/pour/la/colonne/des/liens/attaches";
    ASSERT_TRUE(CreerDocumentJoint(dupont, long_, long_, "", 0, 0, kNatureDocumentLien));
    ASSERT_TRUE(CreerRelationDocumentJointTAF(StockageNumeroRecordCourant(UniteDocumentsJoints().Table()), premier, Cahier()));
    ASSERT_TRUE(CreerTravailAFaire("Exercice 5", kTravailAFaire, Cahier(), dateMardi + 7));
    const uint32_t second = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    AfficherCahier();
    TTableStockage* travaux = UniteTravauxAFaire().Table();
    ASSERT_TRUE(StockageAllerAuRecord(travaux, second));
    auto* l = liste->ListeTAF->Liste;
    QTest::mouseMove(l->Client(), Cellule(liste->PositionLigneTravail(premier), "ColSiteAttache"));
    ASSERT_TRUE(Attendre([] { return QToolTip::isVisible(); })) << "no hint over the links cell";
    EXPECT_EQ(vcl::QStringToAnsi(QToolTip::text()), long_);
    EXPECT_EQ(StockageNumeroRecordCourant(travaux), second);
    QToolTip::hideText();
}

// A link of the entry attached to one of its work items through the attachment dialog, opened by a
// double click on the item's links cell for the links of that item: ticked there, it is on the item's
// row and in the base.
TEST_F(ListeTAFDisque, LienAttacheAuTravail) {
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, Cahier(), dateMardi + 2));
    const uint32_t travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    ASSERT_TRUE(CreerDocumentJoint(dupont, "https://exemple.fr/cours", "Cours en ligne", "", 0, dateMardi, kNatureDocumentLien));
    const uint32_t document = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    // the teacher's links are offered from the entries that hold them
    ASSERT_TRUE(CreerRelationDocumentJointTAF(document, 0, Cahier()));
    AfficherCahier();
    uint8_t nature = 9;
    uint32_t cible = 0;
    int lignes = 0;
    test::Repondeur<TFicheSelectionDocumentJoint> utilisateur([&](TFicheSelectionDocumentJoint* f) {
        nature = f->Nature;
        cible = f->Travail;
        lignes = f->NombreLignes();
        auto* l = f->ListeDocuments->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows(), r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    QTest::mouseDClick(liste->ListeTAF->Liste->Client(), Qt::LeftButton, {}, Cellule(liste->PositionLigneTravail(travail), "ColSiteAttache"));
    ASSERT_TRUE(Attendre([&] { return cible != 0 && !FicheSelectionDocumentJoint->isVisible(); }));
    EXPECT_EQ(nature, kSelectionDocumentsLiens);
    EXPECT_EQ(cible, travail);
    EXPECT_EQ(lignes, 1);
    ASSERT_TRUE(StockageAllerALaPosition(liste->TableLignes(), 1, uint32_t(liste->PositionLigneTravail(travail))));
    std::string sites;
    liste->LireSitesLigneTAF(sites);
    EXPECT_EQ(sites, "Cours en ligne");
    Photographier("liste-taf-lien-attache-secretaire");
    SauverEtRouvrir();
    const std::vector<uint32_t> travaux = TravauxDuCahier(Cahier());
    ASSERT_EQ(travaux.size(), 1u);
    EXPECT_TRUE(RelationsTrouverDocumentTravailCahier(document, travaux[0], Cahier()));
}

// The connected teacher adds work on his own screen, not on the class's: there a heading opens no
// popup and the list allows no change.
TEST_F(ListeTAFDisque, EnseignantParClasseSansPopup) {
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(dupont));
    ASSERT_TRUE(connexion.ConnecterProfesseur(dupont));
    for (bool parClasse : {false, true}) {
        SCOPED_TRACE(parClasse ? "per class" : "per teacher");
        seance.ParClasse = parClasse;
        AfficherCahier();
        QTest::mouseClick(liste->ListeTAF->Liste->Client(), Qt::LeftButton, {},
                          Cellule(liste->PositionEnteteGenre(kTravailAFaire), "ColDescription"));
        // the press pops the menu up there and then
        QApplication::processEvents();
        QMenu* m = liste->PopupCreationElementTAF;
        EXPECT_EQ(m->isVisible(), !parClasse);
        EXPECT_EQ(liste->ListeTAF->Liste->VyxOptions() != 0, !parClasse);
        if (m->isVisible()) {
            QApplication::processEvents();
            test::SauverImage(m, "liste-taf-popup-enseignant");
            m->close();
        }
    }
}

// The reader of the base cannot add work: a click on a heading opens no popup.
TEST_F(ListeTAFDisque, ConsultationSansPopup) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    AfficherCahier();
    QTest::mouseClick(liste->ListeTAF->Liste->Client(), Qt::LeftButton, {}, Cellule(liste->PositionEnteteGenre(kTravailAFaire), "ColDescription"));
    QApplication::processEvents();
    EXPECT_FALSE(liste->PopupCreationElementTAF->isVisible());
    Photographier("liste-taf-consultation-lecteur");
}

// The work given for the Thursday's lesson: the button is on with its hint while some work is due
// that day, and its click opens the information window of that work, 500 wide, under the caption's
// right end; on the Friday it is off, and the window has nothing to show: the message says so.
TEST_F(ListeTAFDisque, TravailDonnePourLaSeance) {
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, Cahier(), dateMardi + 2));
    QWidget* titre = new QWidget(&panneau);
    titre->setGeometry(0, 0, 760, 20);
    auto* bouton = new vcl::TButton(titre);
    bouton->SetBounds(736, 0, 24, 20);
    double date = dateMardi + 2;
    int reponse = 0;
    bouton->OnClick = [&](vcl::TObject*) { reponse = CliquerBoutonTravailDonne(titre, &panneau, jeudi, dupont, date); };
    titre->show();
    bouton->show();
    ActualiserBoutonTravailDonne(bouton, jeudi, dupont, date);
    EXPECT_TRUE(bouton->Enabled());
    EXPECT_EQ(bouton->Hint(), TraduireCle("EcnAffSaisieCahierListeTravauxDonnesPourLeCours"));
    std::vector<std::string> textes;
    int largeur = 0;
    QPoint coin;
    test::Repondeur<TFicheListeInfoDiverses> utilisateur([&](TFicheListeInfoDiverses* f) {
        largeur = f->width();
        coin = f->pos();
        for (const LigneInfosDiverses& l : f->Lignes) textes.push_back(l.Texte);
        test::SauverImage(f, "liste-taf-travail-donne-secretaire");
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(reponse, 2);
    EXPECT_EQ(largeur, 500);
    EXPECT_EQ(coin.x(), titre->mapToGlobal(QPoint(760, 0)).x() - 500);
    EXPECT_NE(std::find(textes.begin(), textes.end(), "Exercice 4"), textes.end());
    EXPECT_TRUE(messages.empty());

    date = dateMardi + 3;
    ActualiserBoutonTravailDonne(bouton, jeudi, dupont, date);
    EXPECT_FALSE(bouton->Enabled());
    EXPECT_EQ(bouton->Hint(), TraduireCle("EcnAffSaisieCahierAucunTAFDonnePourAujourdhui"));
    EXPECT_EQ(CliquerBoutonTravailDonne(titre, &panneau, jeudi, dupont, date), 1);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffSaisieCahierAucunTAFDonnePourAujourdhui")});
}

// Pasted with its entry onto another week, work keeps its distance in occurrences of the lesson: due
// at the next one, the one after, or later; due the same day, at the next one. The copy keeps its
// text and genre and shares its documents.
TEST_F(ListeTAFDisque, TravauxCollesGardentLeurEcart) {
    const uint32_t source = Cahier();
    const double jour = dateMardi;
    struct Cas {
        const char* Nom;
        double Echeance;
        int32_t Semaine;
        double Attendu; // from the new week's Tuesday
    };
    const std::vector<Cas> cas = {
        {"next lesson", jour + 2, semaine + 1, 2},
        {"two lessons on", jour + 7, semaine + 1, 7},
        {"three lessons on", jour + 9, semaine + 1, 9},
        {"the same day", jour, semaine + 1, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeDomaineHebdomadaire s{};
        s.Ajouter(semaine);
        TypeDomaineHebdomadaire n{};
        n.Ajouter(c.Semaine);
        const double mardiNouveau = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(Place(1, 1)), c.Semaine));
        if (EstJourFerie(mardiNouveau + c.Attendu)) continue;
        EXPECT_EQ(DateEcheanceTravailColle(mardi, s, c.Echeance, mardi, n), mardiNouveau + c.Attendu);
    }
    // the whole copy: texts, genres and the documents shared
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, source, jour + 7));
    const uint32_t travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    ASSERT_TRUE(CreerDocumentJoint(dupont, "https://exemple.fr", "Site", "", 0, 0, kNatureDocumentLien));
    const uint32_t document = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    ASSERT_TRUE(CreerRelationDocumentJointTAF(document, travail, source));
    TypeDomaineHebdomadaire n{};
    n.Ajouter(semaine + 1);
    ASSERT_TRUE(CreerCahierDeTexte("", mardi, n));
    const uint32_t cible = CahierDeTexteNumeroCourant();
    CopierTravauxCahier(source, cible);
    const std::vector<uint32_t> copies = TravauxDuCahier(cible);
    ASSERT_EQ(copies.size(), 1u);
    const auto copie = LireEnregistrement<TravailAFaire>(copies[0]);
    EXPECT_EQ(copie->Libelle.Texte(), "Exercice 4");
    EXPECT_EQ(copie->DateEcheance, jour + 14);
    EXPECT_TRUE(RelationsTrouverDocumentTravailCahier(document, copies[0], cible));
    EXPECT_EQ(StockageNombreRecords(UniteDocumentsJoints().Table()), 1u);
}

} // namespace
