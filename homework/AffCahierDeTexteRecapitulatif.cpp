// The recap chooser: its table of three recap views, the view docked in its display panel, and the
// three view buttons, which the recap shown takes into its title.
#include "homework/AffCahierDeTexteRecapitulatif.h"

#include <QComboBox>
#include <QPainter>
#include <array>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "dialogs/PeriodeAbsence.h"
#include "homework/ChargeDeTravail.h"
#include "homework/EcranChargeDeTravail.h"
#include "homework/EcranTravailDonne.h"
#include "homework/EtatCahierDeTexte.h"
#include "homework/FicheRecapitulatifCahierDeTexte.h"
#include "homework/ImpCahierDeTexteRecapChargeTravail.h"
#include "homework/ImpCahierDeTexteRecapTravailParProf.h"
#include "homework/ImpCahierDeTexteRecapitulatif.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

// The three recaps; a switch closes every other, whoever opened it.
TTableVues<kNombreVuesRecapCahier> vuesRecap(PorteeVues::Inscrites);
int vueRecapCourante = kVueRecapCahierAucune;

struct BoutonRecap {
    TVyxSpeedButton* TFicheAffCahierDeTexteRecapitulatif::* Membre;
    const char* Nom;
    int Vue;
    const char* Glyphe;
    const char* Signe;
};
constexpr BoutonRecap kBoutonsRecap[] = {
    {&TFicheAffCahierDeTexteRecapitulatif::BtnAffRecapTAF, "BtnAffRecapTAF", kVueRecapTravailDonne,
     "AffichageTravailDonneParProfesseur", "P"},
    {&TFicheAffCahierDeTexteRecapitulatif::BtnAffRecapCDT, "BtnAffRecapCDT", kVueRecapCahier,
     "AffichageRecapitulatifCahierTexte", "C"},
    {&TFicheAffCahierDeTexteRecapitulatif::BtnAffRecapTAFClasse, "BtnAffRecapTAFClasse", kVueRecapChargeDeTravail,
     "AffichageChargeTravail", "T"},
};

bool VueRecapValide(int vue) { return vue > kVueRecapCahierAucune && vue < kNombreVuesRecapCahier; }

// RGB(51, 153, 153), the notebook tab's colour.
constexpr uint32_t kCouleurVuesRecap = 0x00999933;

// Four glyphs side by side (up, disabled, down, exclusive), drawn once under the resource's name.
QImage GlypheRecap(const char* nom, const char* signe) {
    QImage image = LoadResource(nom, TResourceType::Bitmap);
    if (!image.isNull()) return image;
    RegisterResource(nom, TResourceType::Bitmap, [signe] {
        QImage img(4 * 18, 18, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor fonds[4] = {QColor(51, 153, 153), QColor(160, 160, 160), QColor(0, 102, 102), QColor(0, 102, 102)};
        QFont f;
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(fonds[i]);
            p.drawRoundedRect(QRectF(i * 18 + 1, 1, 16, 16), 3, 3);
            p.setPen(Qt::white);
            p.drawText(QRectF(i * 18, 0, 18, 18), Qt::AlignCenter, QString::fromLatin1(signe));
        }
        return img;
    });
    return LoadResource(nom, TResourceType::Bitmap);
}

void PresserBoutonRecap(TFicheAffCahierDeTexteRecapitulatif& f, int vue) {
    for (const BoutonRecap& b : kBoutonsRecap) (f.*b.Membre)->SetDown(b.Vue == vue);
}

TEcranAncre<TFicheAffCahierDeTexteRecapitulatif> ecranRecapitulatifs = [] {
    using F = TFicheAffCahierDeTexteRecapitulatif;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffichageCahierDeTexteRecapitulatif, &F::PanelBoutonsCahierDeTexteRecapitulatif};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // each recap takes the buttons into its title while it is shown
        for (void (*d)(QWidget*) : {DefinirBoutonsChoixTravailDonne, DefinirBoutonsChoixRecapCahier, DefinirBoutonsChoixChargeDeTravail})
            d(f.PanelBoutonsCahierDeTexteRecapitulatif);
        // the first docking shows the notebook recap, a later one the view last chosen
        ChoisirVueRecap(vueRecapCourante != kVueRecapCahierAucune ? vueRecapCourante : kVueRecapCahier, 0);
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { DisposerRecapitulatifsCahierDeTexte(); };
    e.SurRetirer = [](F& f) {
        const int vue = vueRecapCourante;
        MasquerVuesRecap();
        vueRecapCourante = vue;
        for (void (*d)(QWidget*) : {DefinirBoutonsChoixTravailDonne, DefinirBoutonsChoixRecapCahier, DefinirBoutonsChoixChargeDeTravail})
            d(nullptr);
        // the buttons come home with the form
        if (f.PanelBoutonsCahierDeTexteRecapitulatif->parentWidget() != &f) f.PanelBoutonsCahierDeTexteRecapitulatif->SetParent(&f);
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerRecapitulatifsCahierDeTexte(); };
    return e;
}();

} // namespace

TFicheAffCahierDeTexteRecapitulatif::TFicheAffCahierDeTexteRecapitulatif() : TForm(nullptr) {
    setObjectName("FicheAffCahierDeTexteRecapitulatif");
    resize(800, 600);
    PanelAffichageCahierDeTexteRecapitulatif =
        vcl::Child<TVyxPanel>(this, "PanelAffichageCahierDeTexteRecapitulatif").Bounds(5, 0, 780, 560);
    PanelAffichageCahierDeTexteRecapitulatif->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutonsCahierDeTexteRecapitulatif = vcl::Child<TVyxPanel>(this, "PanelBoutonsCahierDeTexteRecapitulatif").Bounds(700, 560, 87, 25);
    PanelBoutonsCahierDeTexteRecapitulatif->SetBevelOuter(TBevelCut::bvNone);
    for (const BoutonRecap& d : kBoutonsRecap) {
        TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(PanelBoutonsCahierDeTexteRecapitulatif, d.Nom).Bounds(3, 0, 25, 25).Tag(d.Vue);
        b->Flat = true;
        b->GroupIndex = 1;
        b->SetAllowAllUp(true);
        b->SetGlyph(GlypheRecap(d.Glyphe, d.Signe));
        b->SetNumGlyphs(4);
        const int tag = d.Vue;
        b->OnClick = [this, tag](vcl::TObject*) { BtnAfficherClick(tag); };
        this->*d.Membre = b;
    }
    BtnAffRecapTAF->SetHint(TraduireCle(AdministrationEcrans.EstAdministrateur() ? "EcnAffCahierDeTexteRecapitulatifTravailDonne"
                                                                                 : "EcnAffCahierDeTexteRecapitulatifTravailDonneNonSPR"));
    BtnAffRecapCDT->SetHint(TraduireCle("EcnAffCahierDeTexteRecapitulatifCahierDeTextes"));
    BtnAffRecapTAFClasse->SetHint(TraduireCle("EcnAffCahierDeTexteRecapitulatifTravailDonneParClasse"));
    BtnAffRecapTAFClasse->SetVisible(AutoriseChargeDeTravail());
}

TVyxSpeedButton* TFicheAffCahierDeTexteRecapitulatif::Bouton(int vue) const {
    for (const BoutonRecap& b : kBoutonsRecap)
        if (b.Vue == vue) return this->*b.Membre;
    return nullptr;
}

void TFicheAffCahierDeTexteRecapitulatif::BtnAfficherClick(int32_t tag) {
    if (TerminerSaisieEnCoursPourClic()) {
        // the click only ended the entry: the current view's button stays down
        PresserBoutonRecap(*this, vueRecapCourante);
        return;
    }
    if (!VueRecapValide(tag)) return;
    PresserBoutonRecap(*this, tag);
    ChoisirRecapCahierDeTexte(tag);
}

void AfficherRecapitulatifsCahierDeTexte(QWidget* hote) { ecranRecapitulatifs.Afficher(hote); }

void RetirerRecapitulatifsCahierDeTexte() { ecranRecapitulatifs.Retirer(); }

void ActualiserRecapitulatifsCahierDeTexte(int32_t argument) {
    if (!ecranRecapitulatifs.Affichee()) return;
    vuesRecap.Actualiser(vueRecapCourante, argument);
}

void DisposerRecapitulatifsCahierDeTexte() {
    TFicheAffCahierDeTexteRecapitulatif* f = ecranRecapitulatifs.FicheAffichee();
    QWidget* hote = ecranRecapitulatifs.Hote();
    if (!f || !hote) return;
    f->PanelAffichageCahierDeTexteRecapitulatif->setGeometry(5, 0, std::max(0, hote->width() - 15), hote->height());
    // the buttons left to right, the workload's only when shown
    int x = 3, visibles = 0;
    for (TVyxSpeedButton* b : {f->BtnAffRecapCDT, f->BtnAffRecapTAFClasse, f->BtnAffRecapTAF}) {
        if (!b->isVisibleTo(f->PanelBoutonsCahierDeTexteRecapitulatif)) continue;
        b->setGeometry(x, 0, 25, 25);
        x += 28;
        ++visibles;
    }
    TVyxPanel* boutons = f->PanelBoutonsCahierDeTexteRecapitulatif;
    boutons->resize(28 * visibles + 3, 25);
    vuesRecap.Redimensionner(vueRecapCourante);
    // at the top right of the recap's title (or of the host), once the recap has its width
    if (QWidget* p = boutons->parentWidget(); p && p != f)
        boutons->move(std::max(0, p->width() - boutons->width() - 5), p == hote ? 0 : std::max(0, (p->height() - boutons->height()) / 2));
}

void ChoisirVueRecap(int vue, int32_t argument) {
    if (vue < 0 || vue >= kNombreVuesRecapCahier) return;
    vuesRecap.DesactiverSauf(vue);
    if (vue == kVueRecapCahierAucune) return;
    TFicheAffCahierDeTexteRecapitulatif* f = ecranRecapitulatifs.FicheAffichee();
    if (!f) return;
    vueRecapCourante = vue;
    PresserBoutonRecap(*f, vue);
    vuesRecap.Activer(vue, f->PanelAffichageCahierDeTexteRecapitulatif, argument);
    DisposerRecapitulatifsCahierDeTexte();
}

void ChoisirRecapCahierDeTexte(int vue) {
    if (vue == vueRecapCourante || !VueRecapValide(vue)) return;
    ChoisirVueRecap(vue, vuesRecap.Page(vue).Argument);
    AdapterTailleEcran(true);
}

void MasquerVuesRecap() {
    vuesRecap.FermerTout();
}

void InitialiserVuesRecap() {
    vuesRecap.Vider();
    TVueCoquille taf;
    taf.Activer = AfficherRecapTravailDonne;
    taf.Desactiver = RetirerRecapTravailDonne;
    taf.Actualiser = ActualiserRecapTravailDonne;
    taf.Redimensionner = DisposerRecapTravailDonne;
    TVueCoquille charge;
    charge.Activer = AfficherChargeDeTravail;
    charge.Desactiver = RetirerChargeDeTravail;
    charge.Actualiser = ActualiserChargeDeTravail;
    charge.Redimensionner = DisposerChargeDeTravail;
    TVueCoquille cdt;
    cdt.Activer = [](QWidget* hote, int32_t) { AfficherRecapCahierDeTexte(hote); };
    cdt.Desactiver = RetirerRecapCahierDeTexte;
    cdt.Actualiser = [](int32_t argument) { ActualiserRecapCahierDeTexte(argument != 0); };
    cdt.Redimensionner = DisposerRecapCahierDeTexte;
    for (auto [vue, v] : {std::pair{kVueRecapTravailDonne, &taf}, {kVueRecapChargeDeTravail, &charge}, {kVueRecapCahier, &cdt}}) {
        v->Couleur = kCouleurVuesRecap;
        vuesRecap.Inscrire(vue, std::move(*v));
    }
    vueRecapCourante = kVueRecapCahierAucune;
}

int VueRecapCahierCourante() { return vueRecapCourante; }
bool RecapitulatifsCahierDeTexteAffiches() { return ecranRecapitulatifs.Affichee(); }
TFicheAffCahierDeTexteRecapitulatif* FicheAffCahierDeTexteRecapitulatif() { return ecranRecapitulatifs.FicheAffichee(); }

namespace {
// The notebook tab's page of the recaps.
constexpr int kPageRecapsCahier = 3;
} // namespace

DemandeImpRecapCdT DemandeImpRecapCdTDesEcrans(bool groupes) {
    DemandeImpRecapCdT d;
    if (PanelPeriodeAbsenceAncre && FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(d.Periode);
    d.Groupes = groupes;
    d.Selection = groupes ? GroupesSelectionnes() : ClassesSelectionnees();
    const TFicheListeRessources* liste = groupes ? FicheListeGroupes() : FicheListeClasses();
    d.Listees = liste ? uint32_t(liste->Lignes.size()) : 0;
    d.PeriodeRecap = PeriodeRecapCDT;
    d.OptionsRecap = OptionsRecapCDT;
    d.MesuresRecap = MesuresRecapCDT;
    // the connected teacher, else the one chosen in the work-given screen's combo
    if (ModeEnseignant()) d.Professeur = ProfesseurConnecte;
    else if (const TFicheRecapitulatifCahierTexte* f = FicheRecapitulatifCahierTexte(); f && f->CBChoixProfesseur) {
        const int i = f->CBChoixProfesseur->currentIndex();
        if (i >= 0 && i < int(f->ProfesseursCombo.size())) d.Professeur = f->ProfesseursCombo[size_t(i)];
    }
    return d;
}

DemandeImpRecapCdT DemandeImpCdTRecapitulatifDesEcrans() {
    DemandeImpRecapCdT d = DemandeImpRecapCdTDesEcrans(CibleRecapCDT.Groupes);
    d.Numero = CibleRecapCDT.Numero;
    for (uint32_t i = 1; i <= MatieresSelectionneesRecap.Nombre; ++i) d.Matieres.push_back(MatieresSelectionneesRecap[i]);
    return d;
}

bool LancerImpCdTRecapitulatif(bool requeteSeule) {
    if (PageCahierDeTexte() != kPageRecapsCahier || VueRecapCahierCourante() != kVueRecapCahier || !FicheRecapitulatifCahierDeTexte())
        return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpCdTRecapitulatif>(DemandeImpCdTRecapitulatifDesEcrans());
}

bool LancerImpCdTRecapitulatifChargeTravail(bool requeteSeule) {
    if (PageCahierDeTexte() != kPageRecapsCahier || VueRecapCahierCourante() != kVueRecapChargeDeTravail || !FicheChargeDeTravailDesClasses())
        return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpCdTRecapitulatifChargeTravail>(DemandeImpRecapCdTDesEcrans(false));
}

bool LancerImpCdTRecapitulatifTravailParProf(bool requeteSeule) {
    if (PageCahierDeTexte() != kPageRecapsCahier || VueRecapCahierCourante() != kVueRecapTravailDonne || !FicheRecapitulatifCahierTexte())
        return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpCdTRecapitulatifTravailParProf>(DemandeImpRecapCdTDesEcrans(CibleTravailDonneCDT.Groupes));
}

void InitialiserAffCahierDeTexteRecapitulatif() {
    InitialiserVuesRecap();
    TVueCoquille& page = VueRecapitulatifsCahierDeTexte();
    page.Activer = [](QWidget* hote, int32_t) { AfficherRecapitulatifsCahierDeTexte(hote); };
    page.Desactiver = RetirerRecapitulatifsCahierDeTexte;
    page.Actualiser = ActualiserRecapitulatifsCahierDeTexte;
    page.Redimensionner = DisposerRecapitulatifsCahierDeTexte;
    // a base loaded starts again on the notebook recap
    RegistreCoquille().AjouterInitialisationVues(InitialiserVuesRecap);
    RegistreCoquille().AjouterFermetureVues(MasquerVuesRecap);
}

void FinaliserAffCahierDeTexteRecapitulatif() {
    ecranRecapitulatifs.Finaliser();
    VueRecapitulatifsCahierDeTexte() = {};
    vuesRecap.Vider();
    vueRecapCourante = kVueRecapCahierAucune;
}

} // namespace tvl
