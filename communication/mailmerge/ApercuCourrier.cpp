// The letter preview.
#include "communication/mailmerge/ApercuCourrier.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/ValeursRubriques.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "platform/vcl/Builder.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

// Tells what the numbers in Destinataires refer to. The form reads it when it prepares and merges
// a letter, so it is set before either and put back after the form closes.
uint8_t GenreApercu = ApercuEleves;

// ---------------------------------------------------------------- pages

namespace {
// Pixels between two sheets and around the row, the same at every zoom.
constexpr int kEcartPages = 12;
// An A4 page at 96 dpi.
constexpr double kLargeurA4 = 210 / 25.4 * 96, kHauteurA4 = 297 / 25.4 * 96;
} // namespace

// The surface inside the scroll area: it paints the sheets side by side on grey. Pages is borrowed
// and may be null, which leaves the grey alone.
class TApercuPages::Feuilles : public QWidget {
public:
    // paintEvent fills its whole rectangle first, so Qt need not erase the background before it.
    explicit Feuilles(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    const TPagesCourrier* Pages = nullptr;
    int Zoom = 100;

    // A sheet is 794 by 1123 pixels at 100 %, and 357 by 505 at 45 %.
    QSize Page() const {
        return QSize(int(std::lround(kLargeurA4 * Zoom / 100.0)), int(std::lround(kHauteurA4 * Zoom / 100.0)));
    }
    // To be called after Pages or Zoom changes, as the scroll bars follow this size. Two sheets at
    // 100 % need 2 × 794 + 3 × 12 = 1624 pixels in width; the visible area is the minimum, so the
    // grey fills it.
    void Dimensionner(const QSize& vue) {
        const int n = Pages ? Pages->NombrePages() : 0;
        const QSize p = Page();
        const int l = n * p.width() + (n + 1) * kEcartPages, h = p.height() + 2 * kEcartPages;
        resize(std::max(l, vue.width()), std::max(h, vue.height()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter canevas(this);
        canevas.fillRect(rect(), QColor(128, 128, 128));
        if (!Pages) return;
        const int n = Pages->NombrePages();
        const QSize p = Page();
        // the row of pages centred in what is seen
        const int l = n * p.width() + (n - 1) * kEcartPages;
        const int x0 = std::max(kEcartPages, (width() - l) / 2), y0 = std::max(kEcartPages, (height() - p.height()) / 2);
        // The pages are drawn at a resolution that follows the zoom, so the text shrinks with the
        // sheet: 45 % gives 43 dots per inch. It never falls below 1.
        const int resolution = std::max(1, int(std::lround(96.0 * Zoom / 100.0)));
        for (int i = 0; i < n; ++i) {
            const QRect page(x0 + i * (p.width() + kEcartPages), y0, p.width(), p.height());
            // The shadow is painted first, three pixels down and right, and the white sheet then
            // covers all but its edge.
            canevas.fillRect(page.translated(3, 3), Qt::black);
            canevas.fillRect(page, Qt::white);
            // Saved and restored around each sheet; otherwise the shifts would add up and the clip
            // of one sheet would hide the next.
            canevas.save();
            canevas.translate(page.topLeft());
            canevas.setClipRect(QRect(QPoint(0, 0), page.size()));
            Pages->Peindre(canevas, i, resolution, resolution, false, false);
            canevas.restore();
        }
    }
};

TApercuPages::TApercuPages(QWidget* parent) : QScrollArea(parent), feuilles_(new Feuilles(this)) {
    setWidget(feuilles_);
    // The surface sets its own size in Dimensionner; a resizable widget would be stretched by the
    // scroll area instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
}

// Keeps the pointer without owning the pages. Whoever destroys them must first pass null here, or
// the next repaint would read freed memory.
void TApercuPages::Definir(const TPagesCourrier* pages) {
    feuilles_->Pages = pages;
    feuilles_->Dimensionner(viewport()->size());
    feuilles_->update();
}

// Passes the zoom on before resizing, because the size of a sheet is computed from it.
void TApercuPages::SetZoom(int zoom) {
    zoom_ = std::max(1, zoom);
    feuilles_->Zoom = zoom_;
    feuilles_->Dimensionner(viewport()->size());
    feuilles_->update();
}

int TApercuPages::NombrePages() const { return feuilles_->Pages ? feuilles_->Pages->NombrePages() : 0; }

// ---------------------------------------------------------------- the form

TNewFicheApercuCourrier::TNewFicheApercuCourrier() : Courrier(std::make_unique<TTvlCourrier>(nullptr, true)) {
    SetName("NewFicheApercuCourrier");
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 900, 680);
    SetCaption(TraduireCle("EcnApercuCourrierTitre"));
    NumerosApercus = 0;
    PanelBoutonCourrier = PanneauPlat(this, "PanelBoutonCourrier", TAlign::alBottom);
    PanelBoutonCourrier->SetHeight(41);
    BtnPrecedent = vcl::Child<TButton>(PanelBoutonCourrier, "BtnPrecedent").Bounds(8, 8, 32, 25).Caption("<");
    BtnSuivant = vcl::Child<TButton>(PanelBoutonCourrier, "BtnSuivant").Bounds(44, 8, 32, 25).Caption(">");
    ScrollBarZoom = Named(new TScrollBar(PanelBoutonCourrier, Qt::Horizontal), "ScrollBarZoom").Bounds(96, 12, 220, 17);
    // Position 100 in a range from 1 to 200. OnChange is connected further down, once the label
    // and the preview that its handler uses exist.
    ScrollBarZoom->SetParams(100, 1, 200);
    LabelZoom = vcl::Child<TLabel>(PanelBoutonCourrier, "LabelZoom").Bounds(326, 12, 120, 16);
    PanelBtnFermer = PanneauPlat(PanelBoutonCourrier, "PanelBtnFermer", TAlign::alRight);
    PanelBtnFermer->SetWidth(104);
    // Escape clicks it from any control of the form, the window active or not.
    BtnFermer = vcl::TChild<vcl::TButton>(new TBoutonDialogue(PanelBtnFermer, true)).Bounds(8, 8, 88, 25);
    BtnFermer->setObjectName("BtnFermer");
    BtnFermer->SetCaption(TraduireCle("EcnApercuCourrierFermer"));
    TVyxPanel* hote = PanneauPlat(this, "PanelApercu", TAlign::alClient);
    WPPreview1 = Named(new TApercuPages(hote), "WPPreview1").Bounds(0, 0, hote->Width(), hote->Height());
    // The preview was placed by hand inside its host, so it has to be given the new size each time
    // the host changes.
    hote->OnResize = [this, hote](TObject*) { WPPreview1->setGeometry(0, 0, hote->Width(), hote->Height()); };

    BtnPrecedent->OnClick = [this](TObject*) { BtnPrecedentClick(); };
    BtnSuivant->OnClick = [this](TObject*) { BtnSuivantClick(); };
    ScrollBarZoom->OnChange = [this](TObject*) { ScrollBarZoomChange(); };
    BtnFermer->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    OnShow = [this](TObject*) { FormShow(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

// The preview lets go of the pages before they are freed, and the pages go before the letter they
// were built from.
TNewFicheApercuCourrier::~TNewFicheApercuCourrier() {
    WPPreview1->Definir(nullptr);
    pages_.reset();
    NumerosApercus = 0;
}

namespace {

// The punishments (or sanctions) of the list that the pupil's letter under t speaks of, into the
// context's sets by kind; every one of the pupil's when t is the template that covers the others.
void RemplirPunitions(const std::vector<uint32_t>& punitions, uint32_t eleve, uint32_t t, uint32_t nonPrecisee,
                      TContexteFusion& c) {
    // Genre is the index into this array, so its order must follow the kinds, with an entry for
    // each one up to kGenrePunitionAutre.
    LongSet* parGenre[] = {&c.Exclusions, &c.Retenues, &c.TravauxInteretGeneral, &c.DevoirsSupplementaires, &c.AutresPunitions};
    for (const uint32_t n : punitions) {
        const std::optional<Punition> p = LireEnregistrement<Punition>(n);
        if (!p || eleve == 0 || p->Eleve != eleve || (p->LettreType != t && t != nonPrecisee)) continue;
        // A punishment with no nature, or one whose nature cannot be read, goes into no set.
        const std::optional<NaturePunition> nature = p->Nature ? LireEnregistrement<NaturePunition>(p->Nature) : std::nullopt;
        if (nature && nature->Genre <= kGenrePunitionAutre) LongSetAjouter(n, *parGenre[nature->Genre]);
    }
}

// The same choice by pupil and template as for the punishments, but with a single set and no
// nature to look up.
void RemplirSanctions(const std::vector<uint32_t>& sanctions, uint32_t eleve, uint32_t t, uint32_t nonPrecisee, TContexteFusion& c) {
    for (const uint32_t n : sanctions) {
        const std::optional<Sanction> s = LireEnregistrement<Sanction>(n);
        if (s && eleve != 0 && s->Eleve == eleve && (s->LettreType == t || t == nonPrecisee)) LongSetAjouter(n, c.Sanctions);
    }
}

// What the row callback receives through its untyped pointer: the table to look the event up in,
// and the set to fill.
struct CollecteApercu {
    TUniteTable* Unite;
    LongSet* Ensemble;
};

bool CollecterApercu(void* donnees) {
    auto& c = *static_cast<CollecteApercu*>(donnees);
    // A row without an event is skipped. What goes into the set is the event's position in index
    // 2, not its number, unlike the punishments and sanctions, which are added by number.
    if (const uint32_t e = LignePublipostageCourante().Evenement) LongSetAjouter(PositionDansIndex(*c.Unite, e, 2), *c.Ensemble);
    return false;
}

// The absences, missed meals and lateness of the mail-merge rows that the pupil's letter under t
// would speak of, as the launch gathers them (nothing is written).
void RemplirEvenementsPublipostage(uint32_t eleve, uint32_t t, uint8_t c, bool stage, TContexteFusion& x) {
    // Without the mail-merge table, a pupil or a template, the sets stay empty.
    if (!TablePublipostage() || eleve == 0 || t == 0) return;
    CollecteApercu absences{&UniteAbsences(), &x.Absences}, repas{&UniteAbsencesRepas(), &x.AbsencesRepas},
        retards{&UniteRetards(), &x.Retards};
    // The walk over the rows takes neither pupil nor template as an argument, so both are made
    // current around it. The collectors are locals that outlive these calls.
    SurEleve(eleve, [&] {
        SurEnregistrement(UniteLettresTypes(), t, [&] {
            // The category chooses the sets. Without a placement, 0 fills all three, 1 the
            // absences and meals, 2 the lateness and 19 the meals alone. With one, 14 fills
            // absences and lateness, 15 the absences, 16 the lateness, and meals are left out.
            const bool lesAbsences = stage ? c == 15 || c == 14 : c == 1 || c == 0;
            const bool lesRetards = stage ? c == 16 || c == 14 : c == 2 || c == 0;
            const bool lesRepas = !stage && (c == 1 || c == 0 || c == 19);
            if (lesAbsences) EleveParcourirCourriersAEditer(kGenrePublipostageAbsence, CollecterApercu, &absences);
            if (lesRepas) EleveParcourirCourriersAEditer(kGenrePublipostageRepas, CollecterApercu, &repas);
            if (lesRetards) EleveParcourirCourriersAEditer(kGenrePublipostageRetard, CollecterApercu, &retards);
        });
    });
}

} // namespace

// Prepares the state for the recipient at IndexDestinataire, which counts from 1: template, merge
// context and list of letters. Nothing is shown yet; ActualiserCourrierRessourceCourante then
// merges from this state, so it must run second.
void TNewFicheApercuCourrier::AccederRessourceCouranteEtMettreAJourParamRubrique() {
    const size_t i = size_t(std::max(1, IndexDestinataire) - 1);
    const uint32_t t = i < LettresTypesDestinataires.size() ? LettresTypesDestinataires[i] : 0;
    LettreTypeEnCours = t;
    const std::optional<LettreType> modele = t ? LireEnregistrement<LettreType>(t) : std::nullopt;
    // With no template, or one that cannot be read, the file name is empty, and the later loading
    // stops there.
    FichierCourant = modele ? modele->Fichier.Texte() : std::string();
    CategorieCourante = modele ? modele->Categorie : 0;
    const uint32_t destinataire = i < Destinataires.size() ? Destinataires[i] : 0;
    // the two flags and every field not set below cleared
    Contexte = TContexteFusion();
    Contexte.Drapeau2 = false;
    // The list is never left empty, so indexing it with lettre_ stays valid. The entry 0 is a
    // letter to no guardian in particular.
    lettres_.assign(1, 0);
    lettre_ = 0;
    // For recipients other than pupils there is one letter, and no events are gathered.
    if (GenreApercu != ApercuEleves) {
        EleveCourant = 0;
        Contexte.NumeroDestinataire = 0;
        Contexte.NombreCourriers = 0;
        return;
    }
    EleveCourant = destinataire;
    if (AvecMaitreDeStage) Contexte.EleveMaitreDeStage = int32_t(destinataire);
    uint32_t nombre = 0, premier = 0;
    // Both values stay 0 if the pupil cannot be made current, which leads to the single letter to
    // nobody in particular.
    SurEleve(destinataire, [&] {
        nombre = EleveCompterDestinatairesCourrier();
        premier = EleveDestinataireCourrier();
    });
    // a letter given its events lists all of them: t stands as its own fallback
    const bool donnes = i < EvenementsDesLettres.size();
    const std::vector<uint32_t>& evenements = donnes ? EvenementsDesLettres[i] : Evenements;
    // Passing t as the fallback turns the template test off: a punishment recorded under another
    // template is kept as long as it is this pupil's.
    const uint32_t nonPrecisee = donnes ? t : LettreTypeNonPrecisee;
    // Kinds 1 and 2 filter the list they are given; any other kind reads its events from the
    // mail-merge rows.
    switch (GenreEvenements) {
    case 1: RemplirPunitions(evenements, destinataire, t, nonPrecisee, Contexte); break;
    case 2: RemplirSanctions(evenements, destinataire, t, nonPrecisee, Contexte); break;
    default: RemplirEvenementsPublipostage(destinataire, t, CategorieCourante, AvecMaitreDeStage, Contexte); break;
    }
    Contexte.NombreCourriers = int32_t(std::max<uint32_t>(1, nombre));
    // The letters the merge would make: one per guardian who receives letters, from the first; one
    // to nobody in particular when none does. Never one to a guardian who receives none.
    if (nombre >= 2) lettres_ = {1, 2};
    else if (nombre == 1) lettres_ = {int32_t(premier)};
    Contexte.NumeroDestinataire = lettres_.front();
}

void TNewFicheApercuCourrier::MontrerLettre() { WPPreview1->Definir(pages_.get()); }

void TNewFicheApercuCourrier::ActualiserCourrierRessourceCourante() {
    const size_t i = size_t(std::max(1, IndexDestinataire) - 1);
    // Also covers an empty list of recipients: the letter on show, if there is one, stays.
    if (i >= Destinataires.size()) return;
    // loaded beside: a template that does not load leaves the previous letter shown
    auto lettre = std::make_unique<TTvlCourrier>(nullptr, true);
    if (FichierCourant.empty() || !lettre->Charger(FichierCourant, false)) return;
    // Decided on the template before the merge; the flag is read again below to count the preview
    // numbers.
    lettre->ModifierNumerote(lettre->ContientNumeroCourrier());
    Contexte.NumeroDestinataire = lettres_[lettre_];
    const uint32_t destinataire = Destinataires[i];
    // Each merge works on the current record, so the recipient is made current first. Guardians
    // are reached by row, the other kinds through their table or SurEleve.
    switch (GenreApercu) {
    case ApercuEleves:
        SurEleve(destinataire, [&] {
            lettre->FusionnerEleve(Contexte);
            if (AvecMaitreDeStage) lettre->FusionnerMaitreDeStage(Contexte);
        });
        break;
    case ApercuProfesseurs: SurEnregistrement(UniteProfesseurs(), destinataire, [&] { lettre->FusionnerProfesseur(); }); break;
    case ApercuResponsables:
        if (AllerALigneResponsables(int(destinataire))) lettre->FusionnerResponsable();
        break;
    case ApercuMaitresDeStage:
        SurEnregistrement(UniteMaitresDeStage(), destinataire, [&] { lettre->FusionnerMaitreDeStage(Contexte); });
        break;
    case ApercuPersonnels: SurEnregistrement(UniteAgents(), destinataire, [&] { lettre->FusionnerPersonnel(); }); break;
    case ApercuInspecteurs: SurEnregistrement(UniteAgents(), destinataire, [&] { lettre->FusionnerInspecteur(); }); break;
    default: break;
    }
    // the next numbered letter shows the next number; the base's counter is not touched
    if (lettre->Entete.Numerote) ++NumerosApercus;
    // The order matters: the preview drops the old pages, they are freed, and only then is the
    // letter replaced. Moving the new letter in first would destroy the old one while its pages
    // still exist.
    WPPreview1->Definir(nullptr);
    pages_.reset();
    Courrier = std::move(lettre);
    pages_ = std::make_unique<TPagesCourrier>(*Courrier);
    MontrerLettre();
}

// The counterpart for browsing templates: it reads LettresTypes and sets no recipient or merge
// context.
void TNewFicheApercuCourrier::AccederRessourceCourantePourImpressionLettreType() {
    const size_t i = size_t(std::max(1, IndexDestinataire) - 1);
    const uint32_t t = i < LettresTypes.size() ? LettresTypes[i] : 0;
    LettreTypeEnCours = t;
    const std::optional<LettreType> modele = t ? LireEnregistrement<LettreType>(t) : std::nullopt;
    FichierCourant = modele ? modele->Fichier.Texte() : std::string();
    CategorieCourante = modele ? modele->Categorie : 0;
}

// Nothing is merged, so the template appears with its fields as they stand. If it does not load,
// the earlier pages are shown again.
void TNewFicheApercuCourrier::ActualiserCourrierPourImpressionLettreType() {
    auto lettre = std::make_unique<TTvlCourrier>(nullptr, true);
    if (!FichierCourant.empty() && lettre->Charger(FichierCourant, false)) {
        lettre->Reformater();
        WPPreview1->Definir(nullptr);
        pages_.reset();
        Courrier = std::move(lettre);
        pages_ = std::make_unique<TPagesCourrier>(*Courrier);
    }
    MontrerLettre();
}

// A position is a recipient plus a letter of that recipient. On the last recipient with two
// letters, the next button shows on the first letter and hides on the second. Template mode has
// one letter per entry, so the index is enough.
void TNewFicheApercuCourrier::MettreAJourBoutons() {
    const int32_t n = int32_t(ModeLettresTypes ? LettresTypes.size() : Destinataires.size());
    if (ModeLettresTypes) {
        BtnPrecedent->SetVisible(IndexDestinataire > 1);
        BtnSuivant->SetVisible(IndexDestinataire < n);
    } else {
        BtnPrecedent->SetVisible(n > 0 && (IndexDestinataire > 1 || lettre_ > 0));
        BtnSuivant->SetVisible(IndexDestinataire < n || (IndexDestinataire == n && lettre_ + 1 < lettres_.size()));
    }
    WPPreview1->viewport()->update();
}

void TNewFicheApercuCourrier::FormShow() {
    // In template mode the opener has already built the letter.
    if (!ModeLettresTypes) ActualiserCourrierRessourceCourante();
    ScrollBarZoom->SetPosition(45);
    // The direct call applies the zoom and the label whether or not SetPosition raises OnChange.
    ScrollBarZoomChange();
    MettreAJourBoutons();
    BtnFermer->setFocus();
}

void TNewFicheApercuCourrier::FormClose() { NumerosApercus = 0; }

// Goes through the letters of the recipient before moving to the next one. For a pupil with two
// guardians, the first click shows the second letter and the second click the next pupil.
void TNewFicheApercuCourrier::BtnSuivantClick() {
    if (ModeLettresTypes) {
        if (IndexDestinataire < int32_t(LettresTypes.size())) {
            ++IndexDestinataire;
            AccederRessourceCourantePourImpressionLettreType();
            ActualiserCourrierPourImpressionLettreType();
        }
    } else if (lettre_ + 1 < lettres_.size()) {
        ++lettre_;
        ActualiserCourrierRessourceCourante();
    } else if (IndexDestinataire < int32_t(Destinataires.size())) {
        ++IndexDestinataire;
        AccederRessourceCouranteEtMettreAJourParamRubrique();
        ActualiserCourrierRessourceCourante();
    }
    MettreAJourBoutons();
}

void TNewFicheApercuCourrier::BtnPrecedentClick() {
    if (ModeLettresTypes) {
        if (IndexDestinataire > 1) {
            --IndexDestinataire;
            AccederRessourceCourantePourImpressionLettreType();
            ActualiserCourrierPourImpressionLettreType();
        }
    } else if (lettre_ > 0) {
        --lettre_;
        ActualiserCourrierRessourceCourante();
    } else if (IndexDestinataire > 1) {
        --IndexDestinataire;
        // This call puts lettre_ back to 0, so the jump to the last letter has to come after it.
        AccederRessourceCouranteEtMettreAJourParamRubrique();
        // the recipient's last letter
        lettre_ = lettres_.size() - 1;
        ActualiserCourrierRessourceCourante();
    }
    MettreAJourBoutons();
}

void TNewFicheApercuCourrier::ScrollBarZoomChange() {
    const int zoom = std::max(1, ScrollBarZoom->Position());
    WPPreview1->SetZoom(zoom);
    // The closing bracket is added here, so the translated text has to bring the opening one.
    LabelZoom->SetCaption(TraduireCle("EcnApercuCourrierZoom") + std::to_string(zoom) + "%)");
}

// ---------------------------------------------------------------- openers

namespace {

// The form keeps copies, as a span only looks at memory that belongs to the caller.
std::vector<uint32_t> Copie(std::span<const uint32_t> s) { return {s.begin(), s.end()}; }

// Opens the preview on recipients. The kind and the fields must be set before the first
// preparation, which reads them; the first merge then happens when the form is shown.
void Lancer(uint8_t genre, uint8_t genreEvenements, std::span<const uint32_t> destinataires, std::span<const uint32_t> lettresTypes,
            std::span<const uint32_t> evenements, uint32_t nonPrecisee, bool avecMaitreDeStage,
            std::vector<std::vector<uint32_t>> evenementsDesLettres = {}) {
    const uint8_t genreAvant = GenreApercu;
    const uint32_t lettreAvant = LettreTypeEnCours;
    auto fiche = std::make_unique<TNewFicheApercuCourrier>();
    GenreApercu = genre;
    fiche->GenreEvenements = genreEvenements;
    fiche->AvecMaitreDeStage = avecMaitreDeStage;
    fiche->Destinataires = Copie(destinataires);
    fiche->LettresTypesDestinataires = Copie(lettresTypes);
    fiche->Evenements = Copie(evenements);
    fiche->LettreTypeNonPrecisee = nonPrecisee;
    fiche->EvenementsDesLettres = std::move(evenementsDesLettres);
    fiche->AccederRessourceCouranteEtMettreAJourParamRubrique();
    fiche->ShowModal();
    // The form is destroyed before the two globals get back the values they had on entry.
    fiche.reset();
    GenreApercu = genreAvant;
    LettreTypeEnCours = lettreAvant;
}

} // namespace

void ApercuLettresTypes(std::span<const uint32_t> lettresTypes) {
    const uint32_t lettreAvant = LettreTypeEnCours;
    auto fiche = std::make_unique<TNewFicheApercuCourrier>();
    fiche->LettresTypes = Copie(lettresTypes);
    // std::unique drops only neighbouring duplicates, hence the sort: 7, 3, 7 becomes 3, 7. The
    // templates are thus browsed by number, not in the order given.
    std::sort(fiche->LettresTypes.begin(), fiche->LettresTypes.end());
    fiche->LettresTypes.erase(std::unique(fiche->LettresTypes.begin(), fiche->LettresTypes.end()), fiche->LettresTypes.end());
    // Set before the form is shown, since FormShow and the buttons test it. The first template is
    // prepared and built here because FormShow does not do it in this mode.
    fiche->ModeLettresTypes = true;
    fiche->AccederRessourceCourantePourImpressionLettreType();
    fiche->ActualiserCourrierPourImpressionLettreType();
    fiche->ShowModal();
    fiche.reset();
    LettreTypeEnCours = lettreAvant;
}

void ApercuPublipostage(uint8_t genre, std::span<const uint32_t> destinataires, std::span<const uint32_t> lettresTypes,
                        bool avecMaitreDeStage) {
    // Kind 0 with no list: the events of a pupil's letter come from the mail-merge table.
    Lancer(genre, 0, destinataires, lettresTypes, {}, 0, avecMaitreDeStage);
}

void ApercuPublipostagePunitions(uint8_t genre, std::span<const uint32_t> eleves, std::span<const uint32_t> lettresTypes,
                                 std::span<const uint32_t> punitions, uint32_t lettreTypeNonPrecisee,
                                 std::vector<std::vector<uint32_t>> punitionsDesLettres) {
    // Kind 1 sends the list through RemplirPunitions. The per-letter lists are moved into the form
    // and, where present, replace the shared one.
    Lancer(genre, 1, eleves, lettresTypes, punitions, lettreTypeNonPrecisee, false, std::move(punitionsDesLettres));
}

void ApercuPublipostageSanctions(uint8_t genre, std::span<const uint32_t> eleves, std::span<const uint32_t> lettresTypes,
                                 std::span<const uint32_t> sanctions, uint32_t lettreTypeNonPrecisee,
                                 std::vector<std::vector<uint32_t>> sanctionsDesLettres) {
    // Kind 2 does the same through RemplirSanctions.
    Lancer(genre, 2, eleves, lettresTypes, sanctions, lettreTypeNonPrecisee, false, std::move(sanctionsDesLettres));
}

} // namespace tvl
