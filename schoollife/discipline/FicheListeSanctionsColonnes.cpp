// The sanction list's columns: their two collapsible blocks under a two-row title, the drawing and
// hints of the cells, and the in-place editors, each writing through the sanctions table and
// rebuilding the row it changed.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/InfoFantomeListe.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OutilsSanctions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

namespace {
namespace FicheListeSanctionsColonnesLocal {

constexpr TColor kGris = 0x00E1E1E1;
constexpr TColor kGrisEnvoye = 0x00E2E2E2;
constexpr uint32_t kGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kCentre = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr int kLongueurCommentaire = 255;

// Blocks: the bit of BlocsListeSanction each column follows.
enum Bloc : int { kFixe = -1, kNotification = 0, kPublipostage = 1 };
enum class Edition { Aucune, Date, Motif, Decideur, Commentaire, LettreType, SMSType };

struct Colonne {
    const char* Nom;
    int Largeur;
    int Bloc;
    bool CacheeRepliee; // hidden while its block is collapsed
    const char* Titre;  // the second title row's key; none for a picture
    Edition Editeur;
};

using E = Edition;
constexpr Colonne kColonnes[] = {
    {"ColNomClasse", 80, kFixe, false, "EcnAffListePunitionColClasse", E::Aucune},
    {"ColNomEleve", 120, kFixe, false, "EcnAffListePunitionColNom", E::Aucune},
    {"ColDateDemandeSanction", 80, kNotification, true, "EcnAffListePunitionColDate", E::Date},
    {"ColNatureSanction", 120, kNotification, false, "EcnAffListeSanctionColSanction", E::Aucune},
    {"ColMotifSanction", 80, kNotification, false, "EcnAffListePunitionColMotif", E::Motif},
    {"ColPeriodeSanction", 80, kNotification, true, "EcnAffListeSanctionColPeriode", E::Aucune},
    {"ColDureeSanction", 80, kNotification, true, "EcnAffListeSanctionColDuree", E::Aucune},
    {"ColDecideurSanction", 80, kNotification, true, "EcnAffListeSanctionColDecideur", E::Decideur},
    {"ColCommentaire", 200, kNotification, true, "EcnAffListeSanctionColCommentaire", E::Commentaire},
    {"ColLettreType", 60, kPublipostage, true, "TvlConstLettreType", E::LettreType},
    {"ColLettre", 50, kPublipostage, false, nullptr, E::Aucune},
    {"ColSMSType", 60, kPublipostage, true, "EcnAffListePunitionColSMS", E::SMSType},
    {"ColSMS", 60, kPublipostage, false, nullptr, E::Aucune},
};

const Colonne* ColonneNommee(const std::string& nom) {
    for (const Colonne& c : kColonnes)
        if (nom == c.Nom) return &c;
    return nullptr;
}

bool BlocDeplie(int bloc) { return bloc < 0 || (BlocsListeSanction >> bloc) & 1u; }

// The first title row's group of a column: the pupil's two columns, then one per block.
int GroupeTitre(int bloc) { return bloc + 2; }

const char* CleBloc(int bloc) {
    switch (bloc) {
    case kNotification: return "EcnAffListeSanctionTitreNotification";
    case kPublipostage: return BlocDeplie(kPublipostage) ? "EcnAffListeSanctionTitrePublipostage" : "EcnAffListeSanctionTitrePub";
    default: return "EcnAffListePunitionEleve";
    }
}

std::string Jour(double d) { return d > 0 ? DateEnTexteCourt(TDateTime(d)) : std::string(); }

// A comment on one line of its cell.
std::string SurUneLigne(std::string t) {
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t;
}

bool SansSMS(const LigneSanction& l) {
    TTableStockage* te = UniteEleves().Table();
    if (!te || !l.Eleve) return true;
    TPositionSauvee garde(te);
    return !StockageAllerAuRecord(te, l.Eleve) || EleveSansSMSAutorise();
}

// A warning and a reprimand have no period and no duration; a definitive exclusion no duration.
bool CelluleGrise(const LigneSanction& l, const std::string& nom) {
    const uint8_t g = l.GenreNature;
    if (nom == "ColPeriodeSanction") return g == kSanctionAvertissement || g == kSanctionBlame;
    if (nom == "ColDureeSanction") return g == kSanctionAvertissement || g == kSanctionBlame || g == kSanctionExclusionDefinitive;
    return false;
}

std::string TexteCellule(const LigneSanction& l, const std::string& nom) {
    if (CelluleGrise(l, nom)) return {};
    if (nom == "ColNomClasse") return l.NomClasse.Texte();
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    if (nom == "ColDateDemandeSanction") return Jour(l.DateDecision);
    if (nom == "ColNatureSanction") return l.LibelleNature.Texte();
    if (nom == "ColMotifSanction") return l.LibelleMotif.Texte();
    if (nom == "ColPeriodeSanction") return l.LibellePeriode.Texte();
    if (nom == "ColDureeSanction") return l.LibelleDuree.Texte();
    if (nom == "ColDecideurSanction") return l.NomDecideur.Texte();
    if (nom == "ColCommentaire") return SurUneLigne(l.Commentaire.Texte());
    if (nom == "ColLettreType") return l.LibelleLettreType.Texte();
    if (nom == "ColSMSType") return l.LibelleSMSType.Texte();
    return {};
}

// ---- drawing

void DessinerTitre(TVyxCustomList* liste, int col, int row, TRect& r, const Colonne& colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TRect t = r;
    sl->EtendreCelluleFusionnee(colonne.Nom, col + 1, row, t);
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    c.Font.SetSize(9);
    if (row == 0) {
        TRect texte = t;
        if (colonne.Bloc >= kNotification) {
            const QImage& img = ImageListesDiscipline(BlocDeplie(colonne.Bloc) ? PictogrammeDiscipline::Replier : PictogrammeDiscipline::Deplier);
            c.Draw(t.Right - img.width() - 3, t.Top + (t.Height() - img.height()) / 2, img);
            texte.Right -= img.width() + 4;
        }
        DessinerTexteCentreMultiligne(c, texte, TraduireCle(CleBloc(colonne.Bloc)), liste->isEnabled());
    } else if (std::string(colonne.Nom) == "ColLettre") {
        CentrerImageDiscipline(c, t, ImageListesDiscipline(PictogrammeDiscipline::Lettre));
    } else if (std::string(colonne.Nom) == "ColSMS") {
        CentrerImageDiscipline(c, t, ImageListesDiscipline(PictogrammeDiscipline::SMS));
    } else if (colonne.Titre) {
        DessinerTexteCentreMultiligne(c, t, TraduireCle(colonne.Titre), liste->isEnabled());
    }
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

// The "no recipient" text across the two SMS cells, drawn from either.
void DessinerSansDestinataire(TFicheAffListeSanction& f, TCanvas& c, const TRect& r, bool depuisModele) {
    TRect deux = r;
    if (depuisModele) deux.Right += f.ListeSanctions->LireLargeurColonneNommee("ColSMS") + 1;
    else deux.Left -= f.ListeSanctions->LireLargeurColonneNommee("ColSMSType") + 1;
    c.Font.SetSize(7);
    c.Brush.Style = TBrushStyle::bsClear;
    DessinerTexteCellule(c, deux, 2, 0, TraduireCle("EcnAffListeSanctionAucunDestinataire"), kCentre);
    c.Brush.Style = TBrushStyle::bsSolid;
}

void DessinerCellule(TFicheAffListeSanction& f, TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat, const Colonne& colonne) {
    TCanvas& c = liste->Canvas();
    const std::string nom = colonne.Nom;
    const bool choisie = etat & gdSelected;
    c.Font.SetStyle(0);
    c.Font.SetSize(9);
    if (colonne.Bloc == kFixe) {
        c.Brush.Color = choisie ? clHighlight : clWhite;
        c.Font.SetColor(choisie ? clWhite : clBlack);
    } else if (!choisie) {
        c.Brush.Color = clWhite;
        c.Font.SetColor(clBlack);
    }
    c.FillRect(r);
    const LigneSanction* l = f.LigneDeLaRangee(row);
    if (!l) return;
    if (CelluleGrise(*l, nom)) {
        c.Brush.Color = kGris;
        c.FillRect(r);
        return;
    }
    if (nom == "ColLettreType" || nom == "ColLettre") {
        if (!choisie && (l->CourrierEnvoye || nom == "ColLettre")) {
            c.Brush.Color = kGrisEnvoye;
            c.FillRect(r);
        }
        if (nom == "ColLettre") {
            if (l->CourrierEnvoye) {
                const QImage& img = ImageListesDiscipline(PictogrammeDiscipline::Lettre);
                c.Draw(r.Left, r.Top + (r.Height() - img.height()) / 2, img);
            }
        } else {
            DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), kGauche);
        }
        return;
    }
    if (nom == "ColSMSType" || nom == "ColSMS") {
        if (l->SMSEnvoye) {
            if (!choisie) {
                c.Brush.Color = kGrisEnvoye;
                c.FillRect(r);
            }
            if (nom == "ColSMS") CentrerImageDiscipline(c, r, ImageListesDiscipline(PictogrammeDiscipline::SMS));
            else DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), kGauche);
        } else if (SansSMS(*l)) {
            c.Brush.Color = kGris;
            c.FillRect(r);
            if (BlocDeplie(kPublipostage)) DessinerSansDestinataire(f, c, r, nom == "ColSMSType");
        } else if (nom == "ColSMSType") {
            DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), kGauche);
        }
        return;
    }
    const bool centre = nom == "ColDateDemandeSanction" || nom == "ColDureeSanction";
    DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), centre ? kCentre : kGauche);
    if (nom == "ColNomEleve" || nom == "ColCommentaire") FermerBlocDiscipline(c, r);
}

// ---- in-place editors

bool AllerALaSanction(uint32_t sanction) { return UniteSanctions().Table() && StockageAllerAuRecord(UniteSanctions().Table(), sanction); }

// One sanction changed: its row again, the entry window refreshed, the list repainted.
void ApresUne(TFicheAffListeSanction& f, uint32_t sanction) {
    ActualiserLigneSanction(sanction);
    f.PositionLue = 0;
    f.LigneLue.reset();
    f.ListeSanctionSurSelection();
    f.ListeSanctions->Invalidate();
}

void Editer(TFicheAffListeSanction& f, Edition editeur, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    const LigneSanction* lue = f.LigneDeLaRangee(row);
    if (!lue) return;
    const LigneSanction l = *lue;
    const auto sanction = LireEnregistrement<Sanction>(l.Sanction);
    if (!sanction || !UniteSanctions().Table()) return;
    TPositionSauvee garde(UniteSanctions().Table());
    switch (editeur) {
    case E::Date:
        if (ModifierDateSanctionEnPlace(liste, col, row, touche, l)) ApresUne(f, l.Sanction);
        return;
    case E::Motif: {
        uint32_t objet = sanction->ObjetDossier;
        // a sanction always has its reason: the dialog's "none" row takes nothing
        if (!SelectionnerObjetDossier(liste->Controle(), 0, objet) || objet == 0) return;
        if (AllerALaSanction(l.Sanction) && SanctionModifierObjetDossier(objet)) ApresUne(f, l.Sanction);
        return;
    }
    case E::Decideur: {
        if (!SelectionnerPersonnel(liste->Controle(), true)) return;
        const std::vector<uint32_t> choix = ElementsChoisis();
        if (choix.size() != 1) return;
        if (AllerALaSanction(l.Sanction) && SanctionModifierDemandeur(choix.front())) ApresUne(f, l.Sanction);
        return;
    }
    case E::Commentaire: {
        std::string texte = sanction->Commentaire.Texte();
        const TRect r = liste->CalculerRectangleCellule(col, row);
        if (!SaisirTexteDansRectangle(liste->Controle(), r, kLongueurCommentaire, false, true, TesterToucheEntree, touche, texte, true)) return;
        if (texte.size() > size_t(kLongueurCommentaire)) texte.resize(size_t(kLongueurCommentaire));
        if (texte == sanction->Commentaire.Texte()) return;
        if (AllerALaSanction(l.Sanction) && SanctionModifierCommentaire(texte)) ApresUne(f, l.Sanction);
        return;
    }
    case E::LettreType:
    case E::SMSType:
        // no letter or SMS templates in the base yet: nothing to choose from
        return;
    case E::Aucune: return;
    }
}

} // namespace FicheListeSanctionsColonnesLocal
} // namespace

namespace CSan = FicheListeSanctionsColonnesLocal;

// ---------------------------------------------------------------- rows

const LigneSanction* TFicheAffListeSanction::LigneDeLaRangee(int rangee) {
    const int p = rangee - ListeSanctions->Liste->FixedRows() + 1;
    if (p < 1 || !LignesSanctions()) return nullptr;
    if (PositionLue != uint32_t(p)) {
        LigneLue = LigneSanctionALaPosition(uint32_t(p));
        PositionLue = uint32_t(p);
    }
    return LigneLue ? &*LigneLue : nullptr;
}

// ---------------------------------------------------------------- columns and blocks

void TFicheAffListeSanction::DeclarerColonnesListeSanctions() {
    auto* l = ListeSanctions->Liste;
    ListeSanctions->ViderSelection();
    ListeSanctions->SupprimerColonnes();
    for (const CSan::Colonne& col : CSan::kColonnes) {
        const CSan::Colonne* c = &col;
        ListeSanctions->AjouterColonne(
            col.Nom, col.Largeur,
            [c](TVyxCustomList* liste, int x, int row, TRect& r, TListVyxDrawState) { CSan::DessinerTitre(liste, x, row, r, *c); }, nullptr,
            [this, c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) { CSan::DessinerCellule(*this, liste, row, r, etat, *c); },
            col.Editeur == CSan::E::Aucune ? TEditionColonne()
                                        : TEditionColonne([this, c](TVyxCustomList* liste, int x, int row, TypeToucheDeValidation& touche, bool& continuer) {
                                              continuer = false;
                                              if (!Modifiable()) return;
                                              CSan::Editer(*this, c->Editeur, liste, x, row, touche);
                                          }),
            "");
        ListeSanctions->DefinirColonneNommeeEditable(col.Nom, col.Editeur != CSan::E::Aucune);
    }
    // the first title row groups the pupil's columns and each block; the second gives each column
    // its own caption
    int rang = 100;
    for (const CSan::Colonne& col : CSan::kColonnes) {
        l->FusionnerCellule(col.Nom, CSan::GroupeTitre(col.Bloc), 0);
        l->FusionnerCellule(col.Nom, ++rang, 1);
    }
    if (l->RowCount() < 2) l->SetRowCount(2);
    l->SetFixedRows(2);
    l->SetFixedCols(2);
    l->EcrireHauteurLigne(1, 20);
    // without the entry right a click selects nothing: the entry window would write to it
    l->SetVyxOptions(Modifiable() ? TVyxOptions(AvecMultiSelec | AvecSuppression | AvecModification) : TVyxOptions(SansSelection));
    ListeSanctions->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    ListeSanctions->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    ListeSanctions->DefinirColonneTri(1, ListeSanctions->LireNomColonneAffichee(1));
    ListeSanctions->DefinirColonneTri(2, ListeSanctions->LireNomColonneAffichee(2));
    DisposerLignes(true);
    AppliquerBlocsListeSanctions();
}

void TFicheAffListeSanction::AppliquerBlocsListeSanctions() {
    for (const CSan::Colonne& col : CSan::kColonnes)
        if (ListeSanctions->LireNumeroColonne(col.Nom) > 0)
            ListeSanctions->AfficherColonneNommee(col.Nom, !col.CacheeRepliee || CSan::BlocDeplie(col.Bloc));
    PositionLue = 0;
    LigneLue.reset();
    ListeSanctions->Invalidate();
    Disposer();
}

void TFicheAffListeSanction::CliquerTitreBlocs(int col) {
    const std::string nom = ListeSanctions->LireNomColonneAffichee(col);
    if (const CSan::Colonne* c = CSan::ColonneNommee(nom); c && c->Bloc >= CSan::kNotification) BlocsListeSanction ^= uint8_t(1u << c->Bloc);
    AppliquerBlocsListeSanctions();
}

void TFicheAffListeSanction::DimensionnerColonnesListeSanctions(int classe) {
    const int i = std::clamp(classe, 1, 10) - 1;
    static constexpr int kClasse[10] = {90, 90, 100, 100, 100, 100, 100, 100, 100, 100};
    static constexpr int kEleve[10] = {90, 90, 120, 120, 120, 120, 120, 120, 120, 120};
    static constexpr int kMotifDate[10] = {60, 60, 60, 70, 70, 70, 70, 80, 80, 80};
    static constexpr int kNature[10] = {100, 100, 110, 110, 110, 110, 110, 110, 110, 110};
    static constexpr int kPeriode[10] = {100, 100, 130, 140, 140, 140, 140, 140, 140, 160};
    static constexpr int kDuree[10] = {40, 40, 50, 50, 50, 50, 50, 50, 50, 50};
    static constexpr int kPersonnesModeles[10] = {80, 80, 90, 90, 90, 90, 90, 90, 90, 90};
    static constexpr int kCommentaire[10] = {150, 150, 180, 200, 200, 200, 200, 200, 200, 200};
    static constexpr int kPictos[10] = {30, 30, 35, 35, 35, 35, 30, 50, 50, 50};
    const struct {
        const char* nom;
        int largeur;
    } largeurs[] = {{"ColNomClasse", kClasse[i]},          {"ColNomEleve", kEleve[i]},
                    {"ColMotifSanction", kMotifDate[i]},   {"ColDateDemandeSanction", kMotifDate[i]},
                    {"ColNatureSanction", kNature[i]},     {"ColPeriodeSanction", kPeriode[i]},
                    {"ColDureeSanction", kDuree[i]},       {"ColDecideurSanction", kPersonnesModeles[i]},
                    {"ColLettreType", kPersonnesModeles[i]}, {"ColSMSType", kPersonnesModeles[i]},
                    {"ColCommentaire", kCommentaire[i]},   {"ColLettre", kPictos[i]},
                    {"ColSMS", kPictos[i]}};
    for (const auto& c : largeurs)
        if (ListeSanctions->LireNumeroColonne(c.nom) > 0) ListeSanctions->EcrireLargeurColonneNommee(c.nom, c.largeur);
}

// ---------------------------------------------------------------- list events

void TFicheAffListeSanction::BrancherListeSanctions() {
    auto* l = ListeSanctions;
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    l->SurAvancer = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListeSanctionSurSelection(); };
    l->SurRequeteSuppression = [this](TObject*, TListCoord) { return Modifiable(); };
    l->SurSuppression = [this](TObject*) { ListeSanctionSurSuppression(); };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSanctionsSurTrierColonnes(); };
    l->SurInverserTri = [this](TObject*, TypeTrisChanges) { ListeSanctionsSurTrierColonnes(); };
    l->SurAccederInfoFantome = [this](TObject*, int, int row) {
        return ListeSanctionsSurAccederInfoFantome(row - ListeSanctions->Liste->FixedRows() + 1);
    };
    l->SurParseur = [this](TObject*, const std::string& texte) { return ListeSanctionsSurParseur(texte); };
    l->Liste->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        if (b == TMouseButton::mbLeft && !(s & ssDouble)) ListeSanctionsMouseDown(x, y);
    };
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeSanctions, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListeSanctions->LireNomColonneAffichee(colonne);
            ListeSanctions->Liste->SetHint(TexteBulleListeSanctions(colonne, ligne));
        });
    };
}

void TFicheAffListeSanction::ListeSanctionsMouseDown(int x, int y) {
    const TListCoord cellule = ListeSanctions->Liste->CelluleSousSouris(x, y);
    if (cellule.Y != 0 || cellule.X < 0) return;
    CliquerTitreBlocs(cellule.X + 1);
}

std::string TFicheAffListeSanction::TexteBulleListeSanctions(int col, int row) {
    const std::string nom = ListeSanctions->LireNomColonneAffichee(col);
    const auto l = row >= 1 ? LigneSanctionALaPosition(uint32_t(row)) : std::nullopt;
    if (!l) return {};
    if (nom == "ColLettre" || nom == "ColSMS") return {};
    return CSan::TexteCellule(*l, nom);
}

std::string TFicheAffListeSanction::ListeSanctionsSurAccederInfoFantome(int row) {
    const auto l = row >= 1 ? LigneSanctionALaPosition(uint32_t(row)) : std::nullopt;
    if (!l) return {};
    return l->LibelleNature.Texte() + " " + TraduireCle("EcnAffListePunitionDe") + " " + l->NomEleve.Texte();
}

} // namespace tvl
