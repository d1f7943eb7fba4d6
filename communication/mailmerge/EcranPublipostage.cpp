#include "communication/mailmerge/EcranPublipostage.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

#include "communication/mailmerge/CriteresPublipostage.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "communication/mailmerge/VoletContactsPublipostage.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/StdCtrls.h"
#include "print/dialogs/ChoixDate.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

namespace {

QPointer<TFicheAffPublipostage> ficheEcranPublipostage;
bool afficheEcranPublipostage = false;

double AujourdhuiEcran() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant()); }
bool Entreprises() { return AdministrationEcrans.ActiviteEntreprises(); }
// The letter launch over the ticked rows; the display positions of the rows it wrote letters about
// given back.
bool LancerPublipostageEcran(bool stage, std::vector<uint32_t>& traitees) {
    LongSet r;
    LongSetInitialiser(r);
    const bool valide = LancerPublipostage(r, TraduireCle("EcnPublipostagePublipostageDesAbsencesEtRetards"), stage);
    for (uint32_t i = 1; i <= r.Nombre; ++i) traitees.push_back(r[i]);
    LongSetLiberer(r);
    return valide;
}
bool SaisieSeule() { return AdministrationEcrans.EstUtilisateurSaisieAbsences(); }

struct GardeLignesEcran {
    GardeLignesEcran() { PublipostageSauverPosition(); }
    ~GardeLignesEcran() { PublipostageRestaurerPosition(); }
};

std::string TexteJour(double jour) {
    return QDate(1899, 12, 30).addDays(qint64(jour)).toString("dd/MM/yyyy").toStdString();
}

TVyxSpeedButton* BoutonMode(QWidget* parent, const char* nom, int tag, const char* cle) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom);
    b->GroupIndex = 1;
    b->SetAllowAllUp(true);
    b->SetCaption(TraduireCle(cle));
    b->setToolTip(QString::fromStdString(TraduireCle(cle)));
    b->setProperty("tag", tag);
    return b;
}

} // namespace

std::string CleTitrePublipostage(uint8_t mode) {
    switch (mode) {
    case 1: return "EcnAffPublipostageTitrePublipostageJour";
    case 3: return "EcnAffPublipostageTitrePublipostageEntreprise";
    case 4: return "EcnAffPublipostageTitrePublipostagePeriodeSelectionnee";
    default: return "EcnAffPublipostageTitrePublipostagePeriode";
    }
}

std::string CleTitreListePublipostage(uint8_t mode, uint8_t genres) {
    static const char* const kSuffixes[8] = {"Absence", "Absence", "Retard", "AbsRet", "AbsenceRepas", "AbsAR", "RetAR", "AbsRetAR"};
    return std::string("EcnAffPublipostageTitre") + (mode == 1 ? "Jour" : "Tous") + kSuffixes[genres & 7];
}

double JourParDefautPublipostage(double aujourdhui, double dernierJour) {
    return dernierJour > 0 && aujourdhui > dernierJour ? dernierJour : aujourdhui;
}

uint8_t GenresDuChoixPublipostage(int choix, uint8_t genres) {
    switch (choix) {
    case 0: return 7;
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return genres;
    }
}

TFicheAffPublipostage::TFicheAffPublipostage(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffPublipostage");
    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    PanelPublipostage = vcl::Child<TVyxPanel>(this, "PanelPublipostage");
    racine->addWidget(PanelPublipostage);
    auto* col = new QVBoxLayout(PanelPublipostage);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);

    PanelTitre = vcl::Child<TVyxPanel>(PanelPublipostage, "PanelTitre");
    PanelTitre->setFixedHeight(24);
    auto* titre = new QHBoxLayout(PanelTitre);
    titre->setContentsMargins(2, 1, 2, 1);
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitre, "LabelTitre");
    DTDuJour = vcl::Child<vcl::TLabel>(PanelTitre, "DTDuJour");
    DTDuJour->OnDblClick = [this](vcl::TObject*) { DTDuJourDblClick(); };
    PanelBoutons = vcl::Child<TVyxPanel>(PanelTitre, "PanelBoutons");
    PanelBoutons->setFixedHeight(22);
    BtnAbsenceDuJour = BoutonMode(PanelBoutons, "BtnAbsenceDuJour", 0, "EcnAffPublipostageBtnAbsenceDuJour");
    BtnToutesAbsences = BoutonMode(PanelBoutons, "BtnToutesAbsences", 1, "EcnAffPublipostageBtnToutesAbsences");
    BtnAbsencesEntreprise = BoutonMode(PanelBoutons, "BtnAbsencesEntreprise", 2, "EcnAffPublipostageBtnEntreprise");
    for (TVyxSpeedButton* b : {BtnAbsenceDuJour, BtnToutesAbsences, BtnAbsencesEntreprise}) {
        b->OnClick = [this, b](vcl::TObject*) { BtnSelectionAbsenceDuJourClick(b->property("tag").toInt()); };
        b->setVisible(!SaisieSeule());
    }
    titre->addWidget(LabelTitre);
    titre->addWidget(DTDuJour);
    titre->addStretch(1);
    titre->addWidget(PanelBoutons);
    col->addWidget(PanelTitre);

    LabelTitreListeAbsence = vcl::Child<vcl::TLabel>(PanelPublipostage, "LabelTitreListeAbsence");
    Contacts = new TVoletContactsPublipostage(PanelPublipostage);
    auto* ligneTitre = new QHBoxLayout;
    ligneTitre->addWidget(LabelTitreListeAbsence, 1);
    ligneTitre->addWidget(Contacts->CBAfficherContacts);
    col->addLayout(ligneTitre);

    Liste = new TListePublipostage(PanelPublipostage);
    auto* listes = new QHBoxLayout;
    listes->addWidget(Liste, 1);
    listes->addWidget(Contacts);
    col->addLayout(listes, 1);

    Criteres = new TVoletCriteresPublipostage(PanelPublipostage);
    Criteres->setMinimumHeight(Criteres->PanelCritere->Height());
    col->addWidget(Criteres);

    BtnPublipostage = vcl::Child<TVyxSpeedButton>(Criteres->PanelBoutonsBas, "BtnPublipostage");
    BtnPublipostage->SetCaption(TraduireCle("EcnAffPublipostageLancerPublipostage"));
    BtnPublipostage->SetBounds(2, 2, 170, 24);
    BtnPublipostage->setEnabled(false);
    BtnPublipostage->OnClick = [this](vcl::TObject*) { BtnPublipostageClick(); };
    // the SMS launch comes with the SMS sending: its button waits hidden
    BtnEnvoiSMS = vcl::Child<TVyxSpeedButton>(Criteres->PanelBoutonsBas, "BtnEnvoiSMS");
    BtnEnvoiSMS->SetCaption(TraduireCle("EcnAffPublipostageEnvoiDesSMS"));
    BtnEnvoiSMS->setEnabled(false);
    BtnEnvoiSMS->setVisible(false);

    const auto actualiser = [] { ActualiserListePublipostage(); };
    Criteres->ActualiserListe = actualiser;
    Criteres->Redimensionner = [this] { Liste->PanelListesPostResize(Liste->width()); };
    Liste->ActualiserListePublipostage = actualiser;
    Liste->SurCompteurs = [this](uint32_t courriers, uint32_t) { BtnPublipostage->setEnabled(courriers > 0); };
    Liste->SurSelectionChangee = [this] { Contacts->ActualiserContacts(); };
    Contacts->ActualiserListePublipostage = actualiser;
    Contacts->ElevesDesLignesChoisies = [this] {
        std::vector<uint32_t> eleves;
        GardeLignesEcran garde;
        for (uint32_t p : Liste->LignesSelectionnees())
            if (PublipostageAllerALaLigne(p))
                eleves.push_back(NumeroALaPosition(UniteEleves(), LignePublipostageCourante().Eleve, 2));
        return eleves;
    };
}

void TFicheAffPublipostage::BtnSelectionAbsenceDuJourClick(int tag) {
    ModePublipostage = uint8_t(tag + 1);
    for (TVyxSpeedButton* b : {BtnAbsenceDuJour, BtnToutesAbsences, BtnAbsencesEntreprise})
        b->SetDown(b->property("tag").toInt() == tag);
    Liste->ListePublipostage->ViderSelection();
    Liste->DeclarerColonnesPublipostage();
    Actualiser();
    Liste->ReselectionnerLignesPublipostage();
    Liste->PanelListesPostResize(Liste->width());
    Criteres->ActualiserVisibiliteCriteres();
    Contacts->Mode = ModePublipostage;
    Contacts->ActualiserContacts();
}

void TFicheAffPublipostage::BtnPublipostageClick() {
    std::vector<uint32_t> traitees;
    if (!LancerPublipostageEcran(ModePublipostage == 3, traitees)) return;
    // the rows written about stay selected through the refresh, which selects the remembered events
    Liste->ListePublipostage->ViderSelection();
    for (const uint32_t p : traitees) Liste->ListePublipostage->SelectionnerLigne(int(p));
    Liste->ListePublipostageSurSelection();
    Actualiser();
    Criteres->ActualiserVisibiliteCriteres();
    Contacts->ActualiserContacts();
}

void TFicheAffPublipostage::DTDuJourDblClick() {
    const CalendrierBase c = LireCalendrier();
    const QPoint coin = DTDuJour->mapToGlobal(QPoint(DTDuJour->width(), 0));
    TDateTime date = DateDuJourPublipostage;
    const double dernier = c.DernierJour > 0 ? std::min(AujourdhuiEcran(), c.DernierJour) : AujourdhuiEcran();
    if (!ChoisirDate(TraduireCle("EcnSaisiePunitionDate"), {coin.x(), coin.y()}, date, c.PremierJour, dernier, 0)) return;
    DateDuJourPublipostage = date;
    Actualiser();
}

void TFicheAffPublipostage::Actualiser() {
    if (ModePublipostage == 1 && DateDuJourPublipostage == 0)
        DateDuJourPublipostage = JourParDefautPublipostage(AujourdhuiEcran(), LireCalendrier().DernierJour);
    DTDuJour->SetCaption("  " + TexteJour(DateDuJourPublipostage));
    DTDuJour->setVisible(ModePublipostage == 1);
    LabelTitre->SetCaption("  " + TraduireCle(CleTitrePublipostage(ModePublipostage)) + (ModePublipostage == 1 ? " " : ""));
    if (ModePublipostage == 3) {
        GenresPublipostage &= uint8_t(~kFiltrePublipostageRepas);
        if (GenresPublipostage == 0) GenresPublipostage = kFiltrePublipostageAbsences;
    }
    Liste->Reconstruire();
    LabelTitreListeAbsence->SetCaption("  " + TraduireCle(CleTitreListePublipostage(ModePublipostage, GenresPublipostage)) + " " +
                                       std::to_string(PublipostageNombreLignes()));
    BtnAbsencesEntreprise->setVisible(Entreprises() && !SaisieSeule());
    BtnPublipostage->setEnabled(PublipostageCompterCourriers() > 0);
    BtnPublipostage->setVisible(AdministrationEcrans.AutorisePublipostage());
    Criteres->ActualiserVisibiliteCriteres();
}

void TFicheAffPublipostage::Disposer() {
    int x = 3;
    for (TVyxSpeedButton* b : {BtnAbsenceDuJour, BtnToutesAbsences, BtnAbsencesEntreprise}) {
        b->SetBounds(x, 0, 180, 22);
        if (b->isVisibleTo(PanelBoutons)) x += b->Width() + 3;
    }
    PanelBoutons->setFixedWidth(x);
    Liste->PanelListesPostResize(Liste->width());
}

TFicheAffPublipostage* FichePublipostage() { return afficheEcranPublipostage ? ficheEcranPublipostage.data() : nullptr; }

void AfficherPanelPublipostage(QWidget* hote) {
    if (afficheEcranPublipostage || !hote) return;
    delete ficheEcranPublipostage.data();
    if (VueSuiviCourante() == kVueSuiviPublipostage || PageVieScolaireCourante() == kPageSuivi) ModePublipostage = 4;
    else if (ModePublipostage == 4 || SaisieSeule()) ModePublipostage = 1;
    if (ModePublipostage == 3 && !Entreprises()) ModePublipostage = 2;
    AppelDepuisPublipostage = true;
    afficheEcranPublipostage = true;
    PublipostageDefinirTable();
    auto* f = new TFicheAffPublipostage(hote);
    ficheEcranPublipostage = f;
    if (hote->layout()) hote->layout()->addWidget(f);
    else {
        auto* l = new QVBoxLayout(hote);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(f);
    }
    const bool suivi = ModePublipostage == 4;
    f->BtnAbsenceDuJour->setVisible(!suivi && !SaisieSeule());
    f->BtnToutesAbsences->setVisible(!suivi && !SaisieSeule());
    f->BtnAbsenceDuJour->SetDown(ModePublipostage == 1);
    f->BtnToutesAbsences->SetDown(ModePublipostage == 2);
    f->BtnAbsencesEntreprise->SetDown(ModePublipostage == 3);
    if (PageVieScolaireCourante() == kPagePublipostage) {
        f->PanelTitre->SetColor(vcl::TColor(16737945));
        f->PanelTitre->Font().SetColor(vcl::clWhite);
        // the white title text is not for the grey mode buttons
        for (TVyxSpeedButton* b : {f->BtnAbsenceDuJour, f->BtnToutesAbsences, f->BtnAbsencesEntreprise}) b->Font().SetColor(vcl::clBlack);
    }
    f->Contacts->Mode = ModePublipostage;
    f->Contacts->DefinirSMSVisibles(false);
    f->Liste->DeclarerColonnesPublipostage();
    f->Criteres->RemplirCBCritereEleveAbsRet();
    f->Actualiser();
    f->Contacts->ActualiserContacts();
    f->show();
    f->Disposer();
}

void RetirerPanelPublipostage() {
    if (!afficheEcranPublipostage) return;
    afficheEcranPublipostage = false;
    AppelDepuisPublipostage = false;
    if (TFicheAffPublipostage* f = ficheEcranPublipostage.data()) {
        f->hide();
        f->deleteLater();
    }
    ficheEcranPublipostage = nullptr;
    PublipostageLibererTable();
}

void ActualiserListePublipostage() {
    if (TFicheAffPublipostage* f = FichePublipostage()) f->Actualiser();
}

void RedimensionnerPublipostage() {
    if (TFicheAffPublipostage* f = FichePublipostage()) f->Disposer();
}

void InitialiserEcranPublipostage() {
    CommunicationEcrans.PublipostageAbsencesOffert = [] { return true; };
    TVueCoquille page;
    page.Activer = [](QWidget* hote, int32_t) { AfficherPanelPublipostage(hote); };
    page.Desactiver = RetirerPanelPublipostage;
    page.Actualiser = [](int32_t) { ActualiserListePublipostage(); };
    page.Redimensionner = RedimensionnerPublipostage;
    InscrirePageVieScolaire(kPagePublipostage, page);
    TVueCoquille vue = page;
    vue.Activer = [](QWidget* hote, int32_t) {
        DefinirVueSuiviCourante(kVueSuiviPublipostage);
        AfficherPanelPublipostage(hote);
    };
    vue.Desactiver = [] {
        RetirerPanelPublipostage();
        DefinirVueSuiviCourante(kVueSuiviAucune);
    };
    InscrireVueSuivi(kVueSuiviPublipostage, vue);
}

void FinaliserEcranPublipostage() {
    RetirerPanelPublipostage();
    delete ficheEcranPublipostage.data();
}

} // namespace tvl
