// The letter columns of the list under the pupil absence grid, in the real program on the
// demonstration base, for a school-life officer logged in through the real login: the template
// chosen under the cell with the mouse, the due date in the calendar, the letter sent at once through
// the mail-merge launch into a PDF; the follow-up then greys the row's letter columns, which no
// longer react. A template without its file refuses the letter. The base saved and opened again
// keeps the follow-up and the choices. A user without the letter right gets no letter column. With
// the SMS service set up (its settings pointing at a local HTTPS listener), an SMS user chooses the
// SMS template; the SMS is refused without the establishment's number or without a guardian who
// accepts SMS, then sent to the guardian's number: its follow-up greys the row's SMS columns; for a
// pupil nobody can reach they say so over both columns. The base opened again keeps the follow-up.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "EnvoisDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "SelectionEssai.h"
#include "admin/parameters/Parametres.h"
#include "communication/EcouteurSMS.h"
#include "communication/InterrompreEssai.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/mailmerge/ApercuSMS.h"
#include "communication/sms/EditionEnvoiSMS.h"
#include "communication/sms/FicheSMSType.h"
#include "communication/sms/ParametresSms.h"
#include "communication/mailmerge/EnvoisListeAbsRet.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/Ressources.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "platform/windows/SettingsStore.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/dialogs/ChoixDate.h"
#include "print/dialogs/PatienterImpression.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/EnvoisListeAbsRet.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {

constexpr int32_t kSemaineEnvois = 3;
double jourEnvoisAbsRet = 0;

void ReglerServiceSMS(essai::EcouteurSMS& ecouteur);

class EnvoisListeAbsRetDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    test::ImprimantesEssai sansImprimante_{std::vector<std::string>{}, ""};
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const uint32_t eleveCourant_ = SelectionRessources[kVueRessourceEleves].Courant;
    QTemporaryDir sortie_;

    void SetUp() override {
        AujourdhuiPeriodes = [] { return jourEnvoisAbsRet; };
    }
    void TearDown() override {
        MasquerGrilleAbsRet();
        essai_demo::FenetreSurDemo::TearDown();
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
        SelectionRessources[kVueRessourceEleves].Courant = eleveCourant_;
    }

    TFicheGrilleAbsRet* Fiche() { return FicheGrilleAbsRet(); }
    TVyxStringList* Liste() { return Fiche()->ListeAbsRet->Liste; }

    static uint32_t Place(int32_t jour, int32_t ligne) {
        return ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille() + ligne, kSemaineEnvois);
    }
    void OuvrirGrille() {
        VieScolaire.Semaines.Vider();
        VieScolaire.Semaines.Ajouter(kSemaineEnvois);
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        if (ModeCourantAbsences() != kModeGrilleAbsences) SelectionnerModeAbsences(kModeGrilleAbsences);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(GrilleAbsRetAffichee());
        ASSERT_NE(Fiche(), nullptr);
    }
    // The first pupil of 6A clicked in the docked pupil list.
    uint32_t Eleve6A() {
        QComboBox* combo = Fiche()->ComboClasses;
        const int cible = combo->findText("6A");
        EXPECT_GE(cible, 0);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_NE(FicheListeElevesSelection, nullptr);
        if (!FicheListeElevesSelection) return 0;
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows(), r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        return ElevesGrilleAbsence().size() == 1 ? ElevesGrilleAbsence().front() : 0;
    }
    void Rafraichir() {
        ActualiserGrilleAbsRet(true);
        essai_coquille::TournerJusquAOisivete();
    }
    bool ColonneDeclaree(const std::string& nom) { return Liste()->LireNumeroColonne(nom) > 0; }
    // The cell's rectangle, the list scrolled sideways first when the column is not whole in view
    // (at this size the sending columns are past the list's width).
    vcl::TRect Rectangle(const std::string& colonne, int ligne) {
        const int position = Liste()->LirePositionAfficheeColonne(Liste()->LireNumeroColonne(colonne));
        EXPECT_GT(position, 0) << colonne;
        vcl::TRect r = Liste()->CalculerRectangleCellule(position - 1, Liste()->FixedRows() + ligne);
        if (r.Right <= r.Left || r.Right > Liste()->Controle()->width()) {
            Liste()->EcrirePremiereColVisible(colonne == "2" ? 0 : std::max(0, position - 4));
            essai_coquille::TournerJusquAOisivete();
            r = Liste()->CalculerRectangleCellule(position - 1, Liste()->FixedRows() + ligne);
        }
        return r;
    }
    QPoint Cellule(const std::string& colonne, int ligne) {
        const vcl::TRect r = Rectangle(colonne, ligne);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void DoubleCliquer(const std::string& colonne, int ligne) {
        QTest::mouseDClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule(colonne, ligne));
        essai_coquille::TournerJusquAOisivete();
    }
    // The list drawn now; the colour near the cell's left edge, under any text.
    QRgb Fond(const std::string& colonne, int ligne) {
        const vcl::TRect r = Rectangle(colonne, ligne);
        Liste()->Controle()->repaint();
        const QImage img = Liste()->Controle()->grab().toImage();
        return img.pixel(r.Left + 1, r.Bottom - 2) & 0xFFFFFF;
    }
    // A template of the absences' category with its file in the base's letter folder.
    static uint32_t CreerModele(const std::string& libelle, bool avecFichier) {
        TTvlCourrier c;
        c.Entete.LibelleLettreType = libelle;
        c.Entete.Categorie = 1;
        c.DefinirRtf("{\\rtf1\\ansi " + libelle + " \\'abNom\\'bb}");
        std::string nom = ".COU";
        if (avecFichier) {
            EXPECT_TRUE(c.Sauver(nom, 255)) << c.DerniereErreur();
        }
        EXPECT_TRUE(CreerLettreType(libelle, 1, 0, 0, avecFichier ? nom : std::string("ABSENT.COU"), 0, avecFichier, false));
        return NumeroCourant(UniteLettresTypes());
    }
    static std::optional<Absence> Lire(uint32_t absence) { return LireEnregistrement<Absence>(absence); }
    // The absence's follow-ups with a letter template, by their template.
    static std::vector<uint32_t> LettresSuivies(uint32_t absence) {
        std::vector<uint32_t> v;
        for (const uint32_t s : SuivisDuFait(kSuiviAbsence, absence))
            if (const auto r = LireEnregistrement<Suivi>(s); r && r->LettreType) v.push_back(r->LettreType);
        return v;
    }
    // This station's settings towards the listener, a school-life user allowed SMS on the grid, an SMS
    // template, and the first pupil of 6A whose guardian accepts SMS on a mobile.
    void OuvrirPourSMS(essai::EcouteurSMS& ecouteur, uint32_t& modele, uint32_t& eleve) {
        ASSERT_NO_FATAL_FAILURE(ReglerServiceSMS(ecouteur));
        ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBSaisieAbsence, Droit::SBAutoriserSMS}, 1400, 850));
        jourEnvoisAbsRet = std::trunc(ConvertirPlaceEnDate(Place(0, 0)));
        ASSERT_TRUE(CreerSMSType("Absence du jour", 0, 0, "Absence ce matin"));
        modele = NumeroCourant(UniteSMSTypes());
        ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
        eleve = Eleve6A();
        ASSERT_NE(eleve, 0u);
        ASSERT_NO_FATAL_FAILURE(essai_demo::AccepterSMSResponsables(eleve, "0612345678"));
    }
};

// The template selection answered with the row of that template, then Valider.
void ChoisirModele(TFicheSelection* d, uint32_t modele, int& ouvertures) {
    ++ouvertures;
    ::essai::ChoisirDansLaSelection(d, modele);
}

TEST_F(EnvoisListeAbsRetDemo, LettreChoisieEcheanceEnvoyeeParLeBureauDeVieScolaire) {
    ASSERT_NO_FATAL_FAILURE(
        OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBSaisieAbsence, Droit::SBAutoriserPublipostage}, 1400, 850));
    jourEnvoisAbsRet = std::trunc(ConvertirPlaceEnDate(Place(0, 0)));
    const uint32_t avis = CreerModele("Avis absence", true);
    const uint32_t sansFichier = CreerModele("Sans fichier", false);
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    const uint32_t eleve = Eleve6A();
    ASSERT_NE(eleve, 0u);
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(0, 0), Place(0, 1), 0));
    const uint32_t lundi = NumeroCourant(UniteAbsences());
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(1, 0), Place(1, 0), 0));
    const uint32_t mardi = NumeroCourant(UniteAbsences());
    ASSERT_TRUE(SurEnregistrement(UniteAbsences(), mardi, [&] { return AbsenceModifierLettreType(sansFichier); }));
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    ASSERT_EQ(Liste()->RowCount() - Liste()->FixedRows(), 2);
    for (const char* c : {"13", "14", "ColPubli"}) EXPECT_TRUE(ColonneDeclaree(c)) << c;
    EXPECT_FALSE(ColonneDeclaree("16")) << "no SMS column before the SMS service is set up";
    EXPECT_FALSE(ColonneDeclaree("ColPubliSMS"));

    // Monday's template chosen under its cell
    int selections = 0;
    {
        test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) { ChoisirModele(d, avis, selections); }};
        DoubleCliquer("13", 0);
    }
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(Lire(lundi)->LettreType, avis);
    // its due date three days on, in the calendar; Tuesday's at once
    {
        test::Repondeur<TFicheChoixDate> calendrier([&](TFicheChoixDate* d) {
            EXPECT_EQ(d->windowTitle(), vcl::AnsiToQString(TraduireCle("EcnAffPublipostageChoixEcheance")));
            EXPECT_EQ(d->DateCalendrier(), jourEnvoisAbsRet) << "today without a due date";
            QWidget* jours = d->Calendrier->findChild<QAbstractItemView*>();
            for (int i = 0; i < 3; ++i) QTest::keyClick(jours, Qt::Key_Right);
            QTest::mouseClick(d->BtnOk, Qt::LeftButton, {}, d->BtnOk->rect().center());
        });
        DoubleCliquer("14", 0);
    }
    EXPECT_EQ(Lire(lundi)->DateEcheance, jourEnvoisAbsRet + 3);
    {
        test::Repondeur<TFicheChoixDate> calendrier([&](TFicheChoixDate* d) {
            QTest::mouseClick(d->Bouton1, Qt::LeftButton, {}, d->Bouton1->rect().center());
        });
        DoubleCliquer("14", 1);
    }
    EXPECT_EQ(Lire(mardi)->DateEcheance, 1.0) << "at once";
    // the double-click cursor over the letter to send
    QTest::mouseMove(Liste()->Controle(), Cellule("ColPubli", 0));
    EXPECT_EQ(Liste()->Cursor(), vcl::TCursor(crDoubleClic));
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 1));
    Rectangle("ColPubli", 0);
    test::SauverImage(Fiche()->PanelListe, "liste-absences-lettres-choisies-utilisateur-vie-scolaire");

    // Tuesday's template has no file: refused, no launch
    int lancements = 0;
    messages.clear();
    {
        test::Repondeur<TFicheLancementPublipostage> r([&](TFicheLancementPublipostage*) { ++lancements; });
        DoubleCliquer("ColPubli", 1);
    }
    EXPECT_EQ(lancements, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), TraduireCle("EcnLancementPublipostagePbFichierLettreAbsence"));
    EXPECT_TRUE(LettresSuivies(mardi).empty());

    // Monday's letter now, into a PDF
    const std::string pdf = sortie_.filePath("lettre.pdf").toStdString();
    QString titre;
    {
        test::Repondeur<TFicheLancementPublipostage> r([&](TFicheLancementPublipostage* f) {
            ++lancements;
            titre = f->windowTitle();
            test::SauverImage(f, "liste-absences-lancement-lettre-utilisateur-vie-scolaire");
            test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
            ASSERT_TRUE(f->BtnPdf->isEnabled());
            QTest::mouseClick(f->BtnPdf, Qt::LeftButton, {}, f->BtnPdf->rect().center());
        });
        DoubleCliquer("ColPubli", 0);
    }
    EXPECT_EQ(lancements, 1);
    EXPECT_EQ(titre.trimmed(), vcl::AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveTitrePubliAbsence")));
    EXPECT_NE(test::Poppler("pdftotext", {QString::fromStdString(pdf), "-"}).find("Avis absence"), std::string::npos);
    EXPECT_EQ(LettresSuivies(lundi), std::vector<uint32_t>{avis}) << "the letter recorded as a follow-up";
    EXPECT_EQ(Liste()->RowCount() - Liste()->FixedRows(), 2) << "the rows rebuilt";

    // Monday's letter columns greyed, no longer reacting; Tuesday's as they were
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 1));
    for (const char* c : {"13", "14", "ColPubli"}) EXPECT_EQ(Fond(c, 0), QRgb(0xE1E1E1)) << c;
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 0));
    EXPECT_EQ(Fond("13", 1), QRgb(0xFFFFFF)) << "the other row's letter columns stay white";
    QTest::mouseMove(Liste()->Controle(), Cellule("14", 1));
    QTest::mouseMove(Liste()->Controle(), Cellule("ColPubli", 0));
    EXPECT_EQ(Liste()->Cursor(), vcl::crDefault);
    {
        test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) { ChoisirModele(d, avis, selections); }};
        test::Repondeur<TFicheChoixDate> calendrier([&](TFicheChoixDate* d) { QTest::keyClick(d, Qt::Key_Escape); ++selections; });
        test::Repondeur<TFicheLancementPublipostage> r([&](TFicheLancementPublipostage*) { ++lancements; });
        DoubleCliquer("13", 0);
        DoubleCliquer("14", 0);
        DoubleCliquer("ColPubli", 0);
    }
    EXPECT_EQ(selections, 1) << "a greyed column opens nothing";
    EXPECT_EQ(lancements, 1);
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 1));
    Rectangle("ColPubli", 0);
    test::SauverImage(Fiche()->PanelListe, "liste-absences-lettre-envoyee-utilisateur-vie-scolaire");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(LettresSuivies(lundi), std::vector<uint32_t>{avis}) << "read back from the base saved";
    EXPECT_EQ(Lire(mardi)->LettreType, sansFichier);
    EXPECT_EQ(Lire(mardi)->DateEcheance, 1.0);
}

// Without the letter right (nor the SMS one), the list has no letter column.
TEST_F(EnvoisListeAbsRetDemo, SansDroitDePublipostagePasDeColonne) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBSaisieAbsence}, 1400, 850));
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    ASSERT_NE(Eleve6A(), 0u);
    for (const char* c : {"13", "14", "ColPubli", "16", "ColPubliSMS"}) EXPECT_FALSE(ColonneDeclaree(c)) << c;
    EXPECT_TRUE(ColonneDeclaree("6"));
}

// This station's SMS settings towards the tests' listener.
void ReglerServiceSMS(essai::EcouteurSMS& ecouteur) { ASSERT_TRUE(EcrireParametresSms(ecouteur.Parametres())); }

TEST_F(EnvoisListeAbsRetDemo, SMSChoisiRefusPuisEnvoyeParLeBureauDeVieScolaire) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    essai::OublierReglagesSMS oublier;
    uint32_t modele = 0, eleve = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirPourSMS(ecouteur, modele, eleve));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(0, 0), Place(0, 1), 0));
    const uint32_t lundi = NumeroCourant(UniteAbsences());
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(1, 0), Place(1, 0), 0));
    const uint32_t mardi = NumeroCourant(UniteAbsences());
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    // the station's settings complete, the base's service still off: no SMS column
    EXPECT_FALSE(ColonneDeclaree("16"));
    EXPECT_FALSE(ColonneDeclaree("ColPubliSMS"));
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    for (const char* c : {"13", "14", "ColPubli", "16", "ColPubliSMS"}) EXPECT_TRUE(ColonneDeclaree(c)) << c;

    // the letter template needs the letter right: nothing opens
    int selections = 0;
    {
        test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) { ChoisirModele(d, modele, selections); }};
        DoubleCliquer("13", 0);
        EXPECT_EQ(selections, 0);
        DoubleCliquer("16", 0);
        EXPECT_EQ(selections, 1);
    }
    EXPECT_EQ(Lire(lundi)->SMSType, modele);
    QTest::mouseMove(Liste()->Controle(), Cellule("16", 1));
    QTest::mouseMove(Liste()->Controle(), Cellule("ColPubliSMS", 0));
    EXPECT_EQ(Liste()->Cursor(), vcl::TCursor(crDoubleClic));

    // no establishment number: refused, nothing asked of the service
    const std::string numero = NumeroEtablissement();
    if (!numero.empty()) {
        ASSERT_TRUE(parametres::ModifierNumeroEtablissement(""));
    }
    ASSERT_EQ(NumeroEtablissement(), "");
    int apercus = 0;
    test::Repondeur<TFicheApercuSMS> apercu([&](TFicheApercuSMS* a) {
        ++apercus;
        QTest::mouseClick(a->BtnEnvoyerSMS, Qt::LeftButton, {}, a->BtnEnvoyerSMS->rect().center());
    });
    messages.clear();
    DoubleCliquer("ColPubliSMS", 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"));
    ASSERT_TRUE(parametres::ModifierNumeroEtablissement(numero.empty() ? "0750000A" : numero));
    // the guardian no longer accepts SMS, the row not yet rebuilt: refused
    ASSERT_NO_FATAL_FAILURE(essai_demo::AccepterSMSResponsables(eleve, nullptr));
    messages.clear();
    DoubleCliquer("ColPubliSMS", 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), TraduireCle("EcnAffGrilleAbsRetEleveAucunResponsableAvecSMS"));
    EXPECT_EQ(apercus, 0);
    EXPECT_EQ(ecouteur.Journal().size(), 0) << "nothing posted";

    // Tuesday has no SMS template: the SMS editor opens for the pupil, without choice of recipients;
    // cancelled, nothing goes and the row keeps no template
    ASSERT_NO_FATAL_FAILURE(essai_demo::AccepterSMSResponsables(eleve, "0612345678"));
    messages.clear();
    int editions = 0;
    {
        test::Repondeur<TFicheEditionEtEnvoiSMS> editeur([&](TFicheEditionEtEnvoiSMS* e) {
            ++editions;
            EXPECT_FALSE(e->PanelChoixSelection->isVisible());
            EXPECT_FALSE(e->PanelInfosSelection->isVisible());
            QTest::mouseClick(e->BtnAnnuler, Qt::LeftButton);
        });
        DoubleCliquer("ColPubliSMS", 1);
    }
    EXPECT_EQ(editions, 1);
    EXPECT_EQ(apercus, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ecouteur.Journal().size(), 0);
    EXPECT_EQ(Lire(mardi)->SMSType, 0u);

    // sent to the guardian's number: one request, its follow-up, the template no longer to send
    messages.clear();
    DoubleCliquer("ColPubliSMS", 0);
    EXPECT_EQ(apercus, 1);
    ASSERT_EQ(ecouteur.Journal().size(), 1) << ecouteur.Erreurs().toStdString();
    const QByteArray requete = ecouteur.Requete(0);
    EXPECT_TRUE(requete.contains("0612345678")) << requete.toStdString();
    EXPECT_TRUE(requete.contains("Absence ce matin")) << requete.toStdString();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "1 " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoye"));
    const auto suivis = SuivisDuFait(kSuiviAbsence, lundi);
    uint32_t sms = 0;
    for (const uint32_t n : suivis)
        if (const auto r = LireEnregistrement<Suivi>(n); r && r->SMSType == modele && r->ActionEnvoi == ActionDeSuiviSMS()) ++sms;
    EXPECT_EQ(sms, 1u) << "one follow-up for the one guardian reached";
    EXPECT_EQ(Lire(lundi)->SMSType, 0u);
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 1));
    for (const char* c : {"16", "ColPubliSMS"}) EXPECT_EQ(Fond(c, 0), QRgb(0xE1E1E1)) << c;
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 0));
    EXPECT_NE(Fond("16", 1), QRgb(0xE1E1E1)) << "Tuesday's SMS still to send";
    {
        test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) { ChoisirModele(d, modele, selections); }};
        DoubleCliquer("16", 0);
        DoubleCliquer("ColPubliSMS", 0);
    }
    EXPECT_EQ(selections, 1) << "a greyed column opens nothing";
    EXPECT_EQ(apercus, 1);
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 1));
    Rectangle("ColPubliSMS", 0);
    test::SauverImage(Fiche()->PanelListe, "liste-absences-sms-envoye-utilisateur-vie-scolaire-sms");

    // Tuesday through the editor, which lists the templates to the pupils' guardians: the template
    // taken, its text changed at the keyboard, sent; the follow-up carries the template, the row no
    // longer has one to send
    ASSERT_TRUE(CreerSMSType("Retour attendu", 1, 0, "Absence ce matin"));
    const uint32_t modeleFamilles = NumeroCourant(UniteSMSTypes());
    {
        test::Repondeur<TFicheEditionEtEnvoiSMS> editeur([&](TFicheEditionEtEnvoiSMS* e) {
            ++editions;
            QTextEdit* memo = e->FicheSMSType->MemoTexte;
            EXPECT_EQ(memo->toPlainText(), QString("Absence ce matin"));
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(memo, " et cet apres-midi");
            test::SauverImage(e, "edition-sms-absence-sans-modele-utilisateur-vie-scolaire-sms");
            QTest::mouseClick(e->BtnEnvoyerSMS, Qt::LeftButton);
        });
        messages.clear();
        DoubleCliquer("ColPubliSMS", 1);
    }
    EXPECT_EQ(editions, 2);
    ASSERT_EQ(ecouteur.Journal().size(), 2) << ecouteur.Erreurs().toStdString();
    EXPECT_TRUE(ecouteur.Requete(1).contains("Absence ce matin et cet apres-midi")) << ecouteur.Requete(1).toStdString();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "1 " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoye"));
    uint32_t smsMardi = 0;
    for (const uint32_t n : SuivisDuFait(kSuiviAbsence, mardi))
        if (const auto r = LireEnregistrement<Suivi>(n); r && r->SMSType == modeleFamilles && r->ActionEnvoi == ActionDeSuiviSMS()) ++smsMardi;
    EXPECT_EQ(smsMardi, 1u);
    EXPECT_EQ(Lire(mardi)->SMSType, 0u);

    // nobody to reach: the text over both SMS columns, greyed, no chooser
    ASSERT_NO_FATAL_FAILURE(essai_demo::AccepterSMSResponsables(eleve, nullptr));
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 0));
    EXPECT_EQ(Fond("ColPubliSMS", 1), QRgb(0xE1E1E1));
    {
        test::Repondeur<TFicheSelection> choix{[&](TFicheSelection* d) { ChoisirModele(d, modele, selections); }};
        DoubleCliquer("16", 1);
    }
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(Lire(mardi)->SMSType, 0u);
    QTest::mouseClick(Liste()->Controle(), Qt::LeftButton, {}, Cellule("2", 0));
    Rectangle("ColPubliSMS", 0);
    test::SauverImage(Fiche()->PanelListe, "liste-absences-sms-aucun-destinataire-utilisateur-vie-scolaire-sms");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(SuivisDuFait(kSuiviAbsence, lundi).size(), suivis.size()) << "the follow-up read back from the base saved";
    EXPECT_EQ(Lire(lundi)->SMSType, 0u);
}

// The send's wait window: its "Interrompre", clicked while the service is slow to answer, cuts the
// connection; nothing is recorded as sent, no follow-up is made and the SMS is still to send.
TEST_F(EnvoisListeAbsRetDemo, InterrompreCoupeLEnvoiDuSMS) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"mode", "attendre"}, {"secondes", 20}, {"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    essai::OublierReglagesSMS oublier;
    uint32_t modele = 0, eleve = 0;
    ASSERT_NO_FATAL_FAILURE(OuvrirPourSMS(ecouteur, modele, eleve));
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    if (NumeroEtablissement().empty()) {
        ASSERT_TRUE(parametres::ModifierNumeroEtablissement("0750000A"));
    }
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(0, 0), Place(0, 1), 0));
    const uint32_t absence = NumeroCourant(UniteAbsences());
    ASSERT_TRUE(SurEnregistrement(UniteAbsences(), absence, [&] { return AbsenceModifierSMSType(modele); }));
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    const uint32_t smsAvant = SMSEnvoyesNombre();

    // the question of the interruption answered yes
    std::vector<std::string> questions;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        if (boutons & mbOK) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        }
        questions.push_back(texte);
        return int(vcl::mrYes);
    };
    test::Repondeur<TFicheApercuSMS> apercu([&](TFicheApercuSMS* a) {
        QTest::mouseClick(a->BtnEnvoyerSMS, Qt::LeftButton, {}, a->BtnEnvoyerSMS->rect().center());
    });
    // the button of whichever wait window shows, once the request has reached the service
    ::essai::InterrompreALaRequete guetteur(ecouteur, "liste-absences-sms-attente-interrompre-utilisateur-vie-scolaire-sms");
    QElapsedTimer chrono;
    chrono.start();
    DoubleCliquer("ColPubliSMS", 0);
    guetteur.Arreter();
    EXPECT_TRUE(guetteur.Clique());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_LT(chrono.elapsed(), 10000) << "the connection was cut, not waited out";
    EXPECT_EQ(SMSEnvoyesNombre(), smsAvant) << "nothing recorded as sent";
    for (const uint32_t n : SuivisDuFait(kSuiviAbsence, absence))
        EXPECT_NE(LireEnregistrement<Suivi>(n)->ActionEnvoi, ActionDeSuiviSMS()) << "no follow-up of an SMS";
    EXPECT_EQ(Lire(absence)->SMSType, modele) << "still to send";
}

} // namespace
} // namespace tvl
