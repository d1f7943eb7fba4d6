// The free mail merge's dialog.
#include "communication/mailmerge/FichePublipostageLibre.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <optional>

#include "communication/letters/CadrePublipostageLibre.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "communication/mailmerge/ImprimanteCourrier.h"
#include "communication/mailmerge/PublipostageLibre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/EcnSaisieChaine.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "people/LignesAgents.h"
#include "people/ListeAgents.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

using namespace vcl;

namespace {
namespace fichelibre {

constexpr uint32_t kFormatGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatCentre = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr int kLargeur = 784, kHauteur = 320;

QString Texte(const std::string& t) { return win::ToQString(t); }
std::string Nombre(uint32_t n) { return std::to_string(n); }

// Per kind other than pupils: the group box's key, the no-address message, the free letter's
// printing note, the dialog's caption, the category cell, the print/mail dialog's two items, the
// name of the kind in the no-template note.
struct TextesGenre {
    const char *Choisir, *AucunEmail, *VaImprimer, *Titre, *Categorie, *Imprimer, *Email, *Nom;
};
const TextesGenre& Textes(uint8_t genre) {
    static const TextesGenre kTextes[] = {
        {"EcnPublipostageChoisirEleves", "EcnPublipostageAucunEmailSaisi", "EcnPublipostageTAVELINVaImprimer", "EcnPublipostagePublipostage",
         "EcnPublipostageDivers", "EcnPublipostageRadioImprimer", "EcnPublipostageRadioEmail", "EcnPublipostageCategorieDivers"},
        {"EcnPublipostageChoisirProfesseurs", "EcnPublipostageAucunEmailProfSaisi", "EcnPublipostageTAVELINVaImprimerProf",
         "EcnPublipostagePublipostageProfesseur", "EcnPublipostageProfesseurs", "EcnPublipostageRadioImprimerProf",
         "EcnPublipostageRadioEmailProf", "EcnPublipostageProfesseur"},
        {"EcnPublipostageChoisirResponsables", "EcnPublipostageAucunEmailRespSaisi", "EcnPublipostageTAVELINVaImprimerResp",
         "EcnPublipostagePublipostageResponsable", "EcnPublipostageResponsables", "EcnPublipostageRadioImprimerResp",
         "EcnPublipostageRadioEmailResp", "EcnPublipostageResponsable"},
        {"EcnPublipostageChoisirMaitresStage", "EcnPublipostageAucunEmailMStgSaisi", "EcnPublipostageTAVELINVaImprimerMStg",
         "EcnPublipostagePublipostageMaitreStage", "EcnPublipostageMaitresStageDivers", "EcnPublipostageRadioImprimerMStg",
         "EcnPublipostageRadioEmailMStg", "EcnPublipostageMaitreStage"},
        {"EcnPublipostageChoisirPersonnel", "EcnPublipostageAucunEmailPrsnSaisi", "EcnPublipostageTAVELINVaImprimer",
         "EcnPublipostagePublipostagePersonnel", "EcnPublipostagePersonnels", "EcnPublipostageRadioImprimerPrsn",
         "EcnPublipostageRadioEmailPrsn", "EcnPublipostagePersonnel"},
        {"EcnPublipostageChoisirIPR", "EcnPublipostageAucunEmailSaisi", "EcnPublipostageTAVELINVaImprimer", "EcnPublipostagePublipostageIPR",
         "EcnPublipostageIPR", "EcnPublipostageRadioImprimer", "EcnPublipostageRadioEmail", "EcnPublipostageIPR"},
    };
    return kTextes[genre < 6 ? genre : 0];
}

// The records selected in the kind's view, and its extracted count.
uint32_t SelectionnesDuGenre(uint8_t genre) {
    switch (genre) {
    case kLibreProfesseurs: return SelectionRessources[kVueRessourceProfesseurs].Nombre();
    case kLibreResponsables: return SelectionRessources[kVueRessourceResponsables].Nombre();
    case kLibreMaitresDeStage: return SelectionRessources[kVueRessourceMaitresStage].Nombre();
    case kLibrePersonnels: return SelectionRessources[kVueRessourcePersonnels].Nombre();
    default: return SelectionRessources[kVueRessourceInspecteurs].Nombre();
    }
}
uint32_t ExtraitsDuGenre(uint8_t genre) {
    switch (genre) {
    case kLibreProfesseurs: return ProfesseursCompterExtraits();
    case kLibreResponsables: return ResponsablesCompterExtraits();
    case kLibreMaitresDeStage: return MaitresDeStageNombreExtraits();
    case kLibrePersonnels: return uint32_t(LignesPersonnelsMontrees().size());
    default: return FicheListeInspecteurs() ? uint32_t(FicheListeInspecteurs()->Lignes.size()) : 0;
    }
}

bool CompterUn(void* n) {
    ++*static_cast<uint32_t*>(n);
    return false;
}

// The labels kept by the administrator only.
bool ReserveAdministrateur(const std::string& libelle) { return libelle == "site internet" || libelle == "Mot de passe"; }

struct CollecteModeles {
    uint32_t Categories;
    std::vector<std::pair<std::string, uint32_t>>* Modeles;
};

bool CollecterModele(void* donnees) {
    auto& c = *static_cast<CollecteModeles*>(donnees);
    const uint32_t n = NumeroCourant(UniteLettresTypes());
    const std::optional<LettreType> t = LireEnregistrement<LettreType>(n);
    if (!t || t->Categorie > 31 || !(c.Categories & (1u << t->Categorie)) || !t->FichierPresent) return false;
    const std::string libelle = t->Libelle.Texte();
    if (ReserveAdministrateur(libelle) && !AdministrationEcrans.EstAdministrateur()) return false;
    c.Modeles->push_back({libelle, n});
    return false;
}

// Case ignored, as the list's index compares.
bool AvantSansCasse(const std::string& a, const std::string& b) {
    return win::ToQString(a).compare(win::ToQString(b), Qt::CaseInsensitive) < 0;
}

} // namespace fichelibre
} // namespace



TFichePublipostage::TFichePublipostage() {
    SetName("FichePublipostage");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, fichelibre::kLargeur, fichelibre::kHauteur);
    QFont police = font();
    police.setFamilies({QStringLiteral("Arial")});
    setFont(police);

    PanelHaut = PanneauPlat(this, "PanelHaut", TAlign::alNone);
    PanelHaut->SetBounds(0, 0, fichelibre::kLargeur, 62);
    GroupBoxChoixEleve = new QGroupBox(PanelHaut);
    GroupBoxChoixEleve->setObjectName("GroupBoxChoixEleve");
    GroupBoxChoixEleve->setGeometry(8, 2, 430, 56);
    RdBtnSelection = new QRadioButton(GroupBoxChoixEleve);
    RdBtnSelection->setObjectName("RdBtnSelection");
    RdBtnSelection->setGeometry(10, 20, 200, 18);
    RdBtnExtrait = new QRadioButton(GroupBoxChoixEleve);
    RdBtnExtrait->setObjectName("RdBtnExtrait");
    RdBtnExtrait->setGeometry(220, 20, 200, 18);
    RdnBtnElevesSelectionnes = new QRadioButton(GroupBoxChoixEleve);
    RdnBtnElevesSelectionnes->setObjectName("RdnBtnElevesSelectionnes");
    RdnBtnElevesSelectionnes->setGeometry(10, 36, 200, 18);
    RdBtnTousLesEleves = new QRadioButton(GroupBoxChoixEleve);
    RdBtnTousLesEleves->setObjectName("RdBtnTousLesEleves");
    RdBtnTousLesEleves->setGeometry(220, 36, 200, 18);
    const std::pair<QRadioButton*, int> tags[] = {{RdBtnSelection, 0}, {RdBtnExtrait, 1}, {RdnBtnElevesSelectionnes, 2}, {RdBtnTousLesEleves, 3}};
    for (const auto& [b, tag] : tags) QObject::connect(b, &QRadioButton::clicked, [this, t = tag] { RdBtnSelectionMouseUp(t); });

    Panel1 = PanneauPlat(PanelHaut, "Panel1", TAlign::alNone);
    Panel1->SetBounds(446, 4, 330, 56);
    const RangeeImprimanteLancement rangee = CreerRangeeImprimanteLancement(Panel1, 80, 150, 240, 86);
    LabelImprimante = rangee.LabelImprimante;
    LabelNomImprimante = rangee.LabelNomImprimante;
    BtnConfigurer = rangee.BtnConfigurer;
    LabelNCopie = rangee.LabelNCopie;
    ComboBoxNCopie = rangee.ComboBoxNCopie;

    Panel2 = PanneauPlat(this, "Panel2", TAlign::alNone);
    Panel2->SetBounds(0, 64, fichelibre::kLargeur, 212);
    GroupBoxCourrier = new QGroupBox(fichelibre::Texte(TraduireCle("EcnPublipostageChoisissezLettre")), Panel2);
    GroupBoxCourrier->setObjectName("GroupBoxCourrier");
    GroupBoxCourrier->setGeometry(8, 0, 300, 208);
    ListeModeleCourrier = vcl::Child<TVyxSortedStringList>(GroupBoxCourrier, "ListeModeleCourrier").Bounds(8, 18, 284, 182);
    BtnRedigerAutreCourrier = vcl::Child<TButton>(GroupBoxCourrier, "BtnRedigerAutreCourrier")
                                  .Bounds(8, 180, 284, 22)
                                  .Caption(TraduireCle("EcnPublipostageRedigerAutreCourrier"));
    MemoInfo = new QPlainTextEdit(Panel2);
    MemoInfo->setObjectName("MemoInfo");
    MemoInfo->setReadOnly(true);
    MemoInfo->setGeometry(316, 6, 460, 202);

    PanelFrame = PanneauPlat(this, "PanelFrame", TAlign::alNone);
    PanelFrame->SetVisible(false);

    // Escape clicks it from any control of the form.
    BtnFermer = vcl::TChild<TButton>(new TBoutonDialogue(this, true)).Caption(TraduireCle("EcnLancementPublipostageFermer"));
    BtnFermer->setObjectName("BtnFermer");
    BtnApercu = vcl::Child<TButton>(this, "BtnApercu").Caption(TraduireCle("EcnLancementPublipostageApercu"));
    BtnImprimer = vcl::Child<TButton>(this, "BtnImprimer").Caption(TraduireCle("EcnLancementPublipostageImprimer"));
    BtnImprimerMailer = vcl::Child<TButton>(this, "BtnImprimerMailer").Caption(TraduireCle("EcnLancementPublipostageImprimerAvecEMAil"));
    BitBtnChoisirLettreType = vcl::Child<TButton>(this, "BitBtnChoisirLettreType").Caption(TraduireCle("EcnPublipostageChoisirLettreType"));
    BitBtnAnnuler = vcl::Child<TButton>(this, "BitBtnAnnuler").Caption(TraduireCle("EcnPublipostageAnnulerLettreLibre"));
    BitBtnEnregistrerLettreType =
        vcl::Child<TButton>(this, "BitBtnEnregistrerLettreType").Caption(TraduireCle("EcnPublipostageEnregistrerLettreType"));

    BtnFermer->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BitBtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnConfigurer->OnClick = [this](TObject*) { BtnConfigurerClick(); };
    BtnApercu->OnClick = [this](TObject*) { BtnApercuClick(); };
    BtnImprimer->OnClick = [this](TObject*) { BtnImprimerClick(); };
    BtnImprimerMailer->OnClick = [this](TObject*) { BtnImprimerMailerClick(); };
    BtnRedigerAutreCourrier->OnClick = [this](TObject*) { BtnRedigerAutreCourrierClick(); };
    BitBtnChoisirLettreType->OnClick = [this](TObject*) { BitBtnChoisirLettreTypeClick(); };
    BitBtnEnregistrerLettreType->OnClick = [this](TObject*) { BitBtnEnregistrerLettreTypeClick(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };

    auto* l = ListeModeleCourrier->Liste;
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(18);
    ListeModeleCourrier->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        if (c.Y < 1 || size_t(c.Y) > Modeles.size()) return false;
        ligne_ = size_t(c.Y) - 1;
        return true;
    };
    ListeModeleCourrier->SurAvancer = [this](TObject*, TListCoord) {
        if (ligne_ + 1 >= Modeles.size()) return false;
        ++ligne_;
        return true;
    };
    ListeModeleCourrier->SurSauverPointeurs = [this](TObject*) { sauve_ = ligne_; };
    ListeModeleCourrier->SurRestaurerPointeurs = [this](TObject*) { ligne_ = sauve_; };
    ListeModeleCourrier->SurSelection = [this](TObject*) { ListeModeleCourrierSurSelection(); };

    Preparer();
}

TFichePublipostage::~TFichePublipostage() {
    // the frame deletes its scratch template before the dialog's parts go
    delete FrameCourrierLibre;
    FrameCourrierLibre = nullptr;
}

void TFichePublipostage::PlacerBoutons() {
    const int haut = Height() - 36;
    BtnFermer->SetBounds(8, haut, 90, 25);
    BtnApercu->SetBounds(fichelibre::kLargeur - 3 * 110 - 8, haut, 100, 25);
    BtnImprimer->SetBounds(fichelibre::kLargeur - 2 * 110 - 8, haut, 100, 25);
    BtnImprimerMailer->SetBounds(fichelibre::kLargeur - 110 - 8, haut, 110, 25);
    BitBtnChoisirLettreType->SetBounds(8, haut, 160, 25);
    BitBtnAnnuler->SetBounds(176, haut, 90, 25);
    BitBtnEnregistrerLettreType->SetBounds(274, haut, 230, 25);
}

void TFichePublipostage::Preparer() {
    // FormCreate
    GenreDestinataire = kLibreEleves;
    CourrierMail = std::make_unique<TCourrierHtml>();
    ComboBoxNCopie->clear();
    for (int i = 1; i <= 10; ++i) ComboBoxNCopie->addItem(QString::number(i));
    ComboBoxNCopie->setCurrentIndex(0);
    LettreTypeChoisie = 0;
    BtnImprimer->setEnabled(false);
    BtnImprimerMailer->setEnabled(false);
    BtnApercu->setEnabled(false);
    RdnBtnElevesSelectionnes->hide();
    RdBtnTousLesEleves->hide();
    GroupBoxChoixEleve->setTitle(fichelibre::Texte(TraduireCle("EcnPublipostageChoisirEleves")));
    BtnRedigerAutreCourrier->hide();
    for (TButton* b : {BitBtnChoisirLettreType, BitBtnAnnuler, BitBtnEnregistrerLettreType}) b->hide();

    const uint8_t genre = GenreDestinatairesLibre(VueEleves);
    GenreDestinataire = genre;
    const bool redaction = AdministrationEcrans.AutoriseEditionLettresTypes();
    const auto listeReduite = [&] {
        ListeModeleCourrier->SetHeight(ListeModeleCourrier->Height() - 20);
        BtnRedigerAutreCourrier->setVisible(redaction);
    };
    if (genre != kLibreEleves) {
        const uint32_t s = fichelibre::SelectionnesDuGenre(genre), e = fichelibre::ExtraitsDuGenre(genre);
        ModeDestinataires = s > 0 ? ModeSelectionnesLibre(genre) : ModeExtraitsLibre(genre);
        GroupBoxChoixEleve->setTitle(fichelibre::Texte(TraduireCle(fichelibre::Textes(genre).Choisir)));
        RdBtnExtrait->setChecked(ModeDestinataires == ModeExtraitsLibre(genre));
        RdBtnExtrait->setText(fichelibre::Texte(TraduireCle("EcnPublipostageExtraits") + fichelibre::Nombre(e) + ")"));
        RdBtnSelection->setEnabled(s > 0);
        RdBtnSelection->setChecked(ModeDestinataires == ModeSelectionnesLibre(genre));
        RdBtnSelection->setText(fichelibre::Texte(TraduireCle("EcnPublipostageSelectionnes") + fichelibre::Nombre(s) + ")"));
        listeReduite();
    } else if (VueEleves == kVueRessourceClasses || VueEleves == kVueRessourceGroupes) {
        const bool classes = VueEleves == kVueRessourceClasses;
        const uint32_t c = SelectionRessources[VueEleves].Nombre(), p = SelectionRessources[kVueRessourceEleves].Nombre();
        const uint8_t modeRessources = classes ? 3 : 4;
        ModeDestinataires = p > 0 ? 0 : c > 0 ? modeRessources : 2;
        RdBtnTousLesEleves->show();
        RdnBtnElevesSelectionnes->show();
        RdBtnExtrait->hide();
        RdnBtnElevesSelectionnes->setGeometry(RdBtnExtrait->geometry());
        RdBtnSelection->setEnabled(c > 0);
        RdBtnSelection->setChecked(ModeDestinataires == modeRessources);
        RdnBtnElevesSelectionnes->setEnabled(p > 0);
        RdnBtnElevesSelectionnes->setChecked(p > 0);
        RdBtnTousLesEleves->setChecked(ModeDestinataires == 2);
        if (classes) {
            uint32_t actuels = 0;
            ElevesParcourirActuels(fichelibre::CompterUn, &actuels);
            RdBtnSelection->setText(fichelibre::Texte(TraduireCle(c > 1 ? "EcnPublipostageClassesSelectionnees" : "EcnPublipostageClasseSelectionnee") + "(" +
                                          fichelibre::Nombre(c) + ")"));
            RdnBtnElevesSelectionnes->setText(
                fichelibre::Texte(TraduireCle(p > 1 ? "EcnPublipostageElevesSelectionnes" : "EcnPublipostageEleveSelectionne") + "(" + fichelibre::Nombre(p) + ")"));
            RdBtnTousLesEleves->setText(fichelibre::Texte(TraduireCle("EcnPublipostageTousLesEleves") + "(" + fichelibre::Nombre(actuels) + ")"));
        } else {
            RdBtnSelection->setText(fichelibre::Texte(TraduireCle("EcnPublipostageGroupesSelectionnesListe") + fichelibre::Nombre(c) + ")"));
            RdnBtnElevesSelectionnes->setText(fichelibre::Texte(TraduireCle("EcnPublipostageElevesSelectionnesListe") + fichelibre::Nombre(p) + ")"));
            RdBtnTousLesEleves->setText(fichelibre::Texte(TraduireCle("EcnPublipostageTousLesElevesListe") +
                                              fichelibre::Nombre(uint32_t(NumerosDansIndex(UniteEleves(), 0).size())) + ")"));
        }
    } else {
        // the extracted pupils among the list's rows, and those of them selected
        uint32_t e = 0, s = 0;
        for (const uint32_t n : CollecterDestinatairesLibres(1, VueEleves).Numeros)
            if (const auto x = LireEnregistrement<Eleve>(n); x && x->Extrait) {
                ++e;
                s += SelectionRessources[kVueRessourceEleves].Contient(n);
            }
        ModeDestinataires = s > 0 ? 0 : 1;
        RdBtnExtrait->show();
        RdBtnExtrait->setChecked(ModeDestinataires == 1);
        RdBtnExtrait->setText(fichelibre::Texte(TraduireCle("EcnPublipostageExtraits") + fichelibre::Nombre(e) + ")"));
        RdBtnSelection->setEnabled(s > 0);
        RdBtnSelection->setChecked(ModeDestinataires == 0);
        RdBtnSelection->setText(fichelibre::Texte(TraduireCle("EcnPublipostageSelectionnes") + fichelibre::Nombre(s) + ")"));
    }
    if (VueEleves == kVueRessourceEleves) listeReduite();

    RemplirListeModeles(CategoriesModelesLibre(genre, false));
    DeclarerColonnes();

    DireModeles();
    SetCaption(TraduireCle(fichelibre::Textes(genre).Titre));

    imprimante_ = !AucuneImprimanteCourrier();
    if (!imprimante_) {
        AfficherMessage(true, TraduireCle("EcnPublipostageAucuneImprimante"), "", gmInformation, mbOK);
        LabelNomImprimante->clear();
        BtnConfigurer->setEnabled(false);
    } else {
        LabelNomImprimante->setText(fichelibre::Texte(NomImprimanteCourrier()));
    }
    PanelFrame->SetVisible(false);
    CourrierLibre = false;
    FluxCourrierLibre.clear();
    PlacerBoutons();
}

void TFichePublipostage::DireModeles() {
    const fichelibre::TextesGenre& t = fichelibre::Textes(GenreDestinataire);
    if (!Modeles.empty())
        MemoInfo->setPlainText(fichelibre::Texte(TraduireCle("EcnPublipostageChoisissezUnModele") + "\r\n" + TraduireCle(t.VaImprimer)));
    else
        MemoInfo->setPlainText(fichelibre::Texte(TraduireCle("EcnPublipostageAucunModele") + " " + TraduireCle(t.Nom) +
                                     TraduireCle("EcnPublipostageAllezDansLOnglet")));
}

void TFichePublipostage::RemplirListeModeles(uint32_t categories) {
    Modeles.clear();
    fichelibre::CollecteModeles c{categories, &Modeles};
    LettresTypesParcourir(fichelibre::CollecterModele, &c);
    std::stable_sort(Modeles.begin(), Modeles.end(), [](const auto& a, const auto& b) { return fichelibre::AvantSansCasse(a.first, b.first); });
    // one row per label, as the list's unique index keeps them
    Modeles.erase(std::unique(Modeles.begin(), Modeles.end(),
                              [](const auto& a, const auto& b) { return !fichelibre::AvantSansCasse(a.first, b.first) && !fichelibre::AvantSansCasse(b.first, a.first); }),
                  Modeles.end());
    ligne_ = 0;
}

void TFichePublipostage::DeclarerColonnes() {
    TVyxSortedStringList* L = ListeModeleCourrier;
    L->SupprimerColonnes();
    const auto titre = [](const char* cle) {
        return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.Font.SetColor(clBlack);
            c.Font.SetStyle(fsBold);
            DessinerTexteCellule(c, r, 2, 2, TraduireCle(cle), fichelibre::kFormatCentre);
        };
    };
    const auto cellule = [this](int colonne) {
        return [this, colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? clNavy : clWhite;
            c.Font.SetColor(choisie ? clWhite : clBlack);
            c.Font.SetStyle({});
            if (ligne_ >= Modeles.size()) return;
            if (colonne == 1) return DessinerTexteCellule(c, r, 2, 2, Modeles[ligne_].first, fichelibre::kFormatGauche);
            std::string cle = fichelibre::Textes(GenreDestinataire).Categorie;
            if (GenreDestinataire == kLibreEleves) {
                const std::optional<LettreType> t = LireEnregistrement<LettreType>(Modeles[ligne_].second);
                cle = t && t->Categorie == 12 ? "EcnPublipostageResponsables" : "EcnPublipostageDivers";
            }
            DessinerTexteCellule(c, r, 2, 2, TraduireCle(cle), fichelibre::kFormatGauche);
        };
    };
    L->AjouterColonne("1", 140, titre("EcnPublipostageLibelle"), nullptr, cellule(1), nullptr, "");
    L->AjouterColonne("2", 130, titre("EcnPublipostageCategorie"), nullptr, cellule(2), nullptr, "");
    L->DefinirNombreLignes(int(Modeles.size()), 2, 0);
}

void TFichePublipostage::ListeModeleCourrierSurSelection() {
    LettreTypeChoisie = 0;
    if (ListeModeleCourrier->NombreLignesSelectionnees() == 1) {
        const int r = ListeModeleCourrier->LigneSelectionnee(1);
        if (r >= 1 && size_t(r) <= Modeles.size()) LettreTypeChoisie = Modeles[size_t(r) - 1].second;
    }
    BtnImprimer->setEnabled(LettreTypeChoisie != 0 && imprimante_);
    BtnImprimerMailer->setEnabled(LettreTypeChoisie != 0);
    BtnApercu->setEnabled(LettreTypeChoisie != 0);
}

void TFichePublipostage::RdBtnSelectionMouseUp(int tag) {
    const uint8_t avant = ModeDestinataires;
    if (GenreDestinataire == kLibreEleves && (VueEleves == kVueRessourceClasses || VueEleves == kVueRessourceGroupes)) {
        const uint8_t modeRessources = VueEleves == kVueRessourceClasses ? 3 : 4;
        if (tag == 0) ModeDestinataires = modeRessources;
        else if (tag == 2) ModeDestinataires = 0;
        else if (tag == 3) ModeDestinataires = 2;
        if (ModeDestinataires == avant) return;
        RdBtnSelection->setChecked(ModeDestinataires == modeRessources);
        RdnBtnElevesSelectionnes->setChecked(ModeDestinataires == 0);
        RdBtnTousLesEleves->setChecked(ModeDestinataires == 2);
        return;
    }
    if (tag == 0) ModeDestinataires = ModeSelectionnesLibre(GenreDestinataire);
    else if (tag == 1) ModeDestinataires = ModeExtraitsLibre(GenreDestinataire);
    if (ModeDestinataires == avant) return;
    RdBtnSelection->setChecked(tag == 0);
    RdBtnExtrait->setChecked(tag == 1);
}

void TFichePublipostage::BtnConfigurerClick() {
    ImprimantePanneau.Configurer();
    LabelNomImprimante->setText(fichelibre::Texte(NomImprimanteCourrier()));
}

void TFichePublipostage::BtnRedigerAutreCourrierClick() {
    Panel2->hide();
    PanelFrame->SetVisible(true);
    FrameCourrierLibre = new TCadrePublipostageLibre(PanelFrame);
    FrameCourrierLibre->setObjectName("FrameCourrierLibre");
    SetBorderStyle(TFormBorderStyle::bsSizeable);
    SetBounds(Left(), Top(), fichelibre::kLargeur, 600);
    PanelFrame->SetBounds(0, PanelHaut->Height(), fichelibre::kLargeur, Height() - PanelHaut->Height() - 44);
    FrameCourrierLibre->setGeometry(0, 0, PanelFrame->Width(), PanelFrame->Height());
    FrameCourrierLibre->show();
    PlacerBoutons();
    for (TButton* b : {BitBtnChoisirLettreType, BitBtnAnnuler, BitBtnEnregistrerLettreType}) b->show();
    BtnFermer->hide();
    BtnApercu->hide();
    // without a printer nothing can be printed, from a free letter no more than from a template
    BtnImprimer->setEnabled(imprimante_);
    BtnImprimerMailer->setEnabled(true);
    LettreTypeEnregistree = 0;
    FrameCourrierLibre->InitialiserCourrier(CategorieLettreLibre(GenreDestinataire));
}

void TFichePublipostage::BitBtnChoisirLettreTypeClick() {
    delete FrameCourrierLibre;
    FrameCourrierLibre = nullptr;
    LettreTypeEnregistree = 0;
    PanelFrame->SetVisible(false);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBounds(Left(), Top(), 790, 352);
    Panel2->show();
    for (TButton* b : {BitBtnChoisirLettreType, BitBtnAnnuler, BitBtnEnregistrerLettreType}) b->hide();
    BtnFermer->show();
    BtnApercu->show();
    BtnImprimer->setEnabled(false);
    BtnImprimerMailer->setEnabled(false);
    PlacerBoutons();
    RemplirListeModeles(CategoriesModelesLibre(GenreDestinataire, true));
    ListeModeleCourrier->DefinirNombreLignes(int(Modeles.size()), 2, 0);
    // the list has changed under its highlighted row: a template is chosen again, and till then
    // nothing can be previewed either
    ListeModeleCourrier->ViderSelection();
    ListeModeleCourrierSurSelection();
    // a letter saved as a template meanwhile is one the note may no longer say is missing
    DireModeles();
}

void TFichePublipostage::BitBtnEnregistrerLettreTypeClick() {
    if (!FrameCourrierLibre) return;
    std::string libelle;
    while (SaisirChaine(mscNomCourrier, libelle, 25, true)) {
        libelle = NettoyerLibelleLettre(libelle);
        if (FrameCourrierLibre->EnregistrerLettreType(libelle, CategorieLettreLibre(GenreDestinataire))) {
            // the template table's current record is the one just made
            LettreTypeEnregistree = NumeroCourant(UniteLettresTypes());
            return;
        }
        libelle.clear();
    }
}

bool TFichePublipostage::DestinatairesOntEmail() {
    const DestinatairesLibres d = CollecterDestinatairesLibres(ModeDestinataires, VueEleves);
    return tvl::DestinatairesOntEmail(GenreDuModeLibre(ModeDestinataires), d.Numeros);
}

void TFichePublipostage::BtnApercuClick() {
    DestinataireSansDroit = false;
    const DestinatairesLibres d = CollecterDestinatairesLibres(ModeDestinataires, VueEleves);
    DestinataireSansDroit = d.SansDroit;
    if (GenreDestinataire == kLibreResponsables && DestinataireSansDroit) {
        AfficherMessage(true, TraduireCle("EcnPublipostageDroitsDestinataireCourrier"), "", gmInformation, mbOK);
        if (d.Numeros.empty()) return;
    }
    const std::vector<uint32_t> modeles(d.Numeros.size(), LettreTypeChoisie);
    ApercuPublipostage(GenreDestinataire, d.Numeros, modeles, false);
}

void TFichePublipostage::CopierLettreLibre() {
    // a free letter left for a template, after a print/mail dialog cancelled, is not merged in
    // the template's place
    CourrierLibre = false;
    if (!FrameCourrierLibre) return;
    if (LettreTypeEnregistree != 0) LettreTypeChoisie = LettreTypeEnregistree;
    else CourrierLibre = true;
    QBuffer flux(&FluxCourrierLibre);
    flux.open(QIODevice::WriteOnly);
    FrameCourrierLibre->Courrier().SauverDansFlux(flux);
}

void TFichePublipostage::BtnImprimerClick() {
    CopierLettreLibre();
    DestinataireSansDroit = false;
    ChoixPublipostageImprimer = 1;
    ChoixPublipostageEmail = 0;
    SetModalResult(mrOk);
}

void TFichePublipostage::BtnImprimerMailerClick() {
    CopierLettreLibre();
    DestinataireSansDroit = false;
    if (!DestinatairesOntEmail()) {
        AfficherMessage(true, TraduireCle(fichelibre::Textes(GenreDestinataire).AucunEmail), "", gmSimple, mbOK);
        return;
    }
    const fichelibre::TextesGenre& textes = fichelibre::Textes(GenreDestinataire);
    bool premier = ChoixPublipostageImprimer != 0;
    const bool valide = DemanderImpressionOuCourriel("EcnPublipostageAutreTitre", "EcnPublipostageTitreGroupBoxProf", textes.Imprimer,
                                                     textes.Email, premier, premier);
    ChoixPublipostageImprimer = ChoixPublipostageEmail = premier ? 1 : 0;
    if (!valide) return;
    if (!CourrierMail->Connecter()) {
        AfficherMessage(true, TraduireCle("EcnCtrlsParametresInternetInvalides"), "", gmSimple, mbOK);
        return;
    }
    AvecCourriel = true;
    SetModalResult(mrOk);
}

void TFichePublipostage::FormClose() {
    if (ModalResult() != mrOk) {
        if (AvecCourriel) CourrierMail->Deconnecter();
        AvecCourriel = false;
        return;
    }
    DemandePublipostageLibre d;
    d.Mode = ModeDestinataires;
    d.VueEleves = VueEleves;
    d.LettreType = CourrierLibre ? 0 : LettreTypeChoisie;
    if (CourrierLibre) d.LettreLibre = FluxCourrierLibre;
    d.Imprimer = ChoixPublipostageImprimer != 0;
    d.Email = ChoixPublipostageEmail != 0;
    d.Copies = ComboBoxNCopie->currentIndex() + 1;
    d.Courriel = AvecCourriel ? CourrierMail.get() : nullptr;
    d.ListeTransmise = ListeTransmise;
    // the wait window's button is seen between two recipients
    d.Interrompre = [] {
        QCoreApplication::processEvents();
        return PatienterImp && PatienterImp->Interrompu;
    };
    ExecuterAvecFenetrePatienter(TraduireCle("EcnPublipostageImpreesionEnCours"), [&] { ProduirePublipostageLibre(d); }, false, true);
    AvecCourriel = false;
}

void LancerPublipostageLibre(const LongSet& liste) {
    auto fiche = std::make_unique<TFichePublipostage>();
    fiche->ListeTransmise = &liste;
    PatienterPendantProcedure(TraduireCle("EcnAffLettreTypeRechercheLettres"), [] { VerifierFichiersLettresTypes(); });
    fiche->ShowModal();
}

void InscrireBoutonPublipostageLibre() {
    TRepondeurCoquille r;
    r.Proprietaire = "FichePublipostage";
    // the resource lists, each by the right of its recipients
    r.Concerne = [] {
        int vue = 0;
        switch (GenreDestinatairesLibre(vue)) {
        case kLibreProfesseurs: return AdministrationEcrans.AutorisePublipostageProfesseurs();
        case kLibrePersonnels:
        case kLibreInspecteurs: return AdministrationEcrans.AutorisePublipostagePersonnel();
        case kLibreMaitresDeStage:
        case kLibreResponsables: return AdministrationEcrans.AutorisePublipostageEleves();
        default: return vue != 0 && AdministrationEcrans.AutorisePublipostageEleves();
        }
    };
    r.Executer = [](int32_t) {
        LongSet vide;
        LongSetInitialiser(vide);
        LancerPublipostageLibre(vide);
        LongSetLiberer(vide);
    };
    RegistreCoquille().AjouterRepondeur("BtnPublipostage", std::move(r));
}

} // namespace tvl
