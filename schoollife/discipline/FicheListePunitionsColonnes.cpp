// The punishment list's columns: their three collapsible blocks under a two-row title, the drawing
// and hints of the cells, and the in-place editors, each writing through the punishments table and
// rebuilding the rows it changed.
#include <QColor>
#include <QCursor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/InfoFantomeListe.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/DatesExecutionPunitions.h"
#include "schoollife/discipline/EditionEnPlacePunitions.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "schoollife/discipline/SelectionPersonnelPunition.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {
namespace FicheListePunitionsColonnesLocal {

constexpr TColor kGris = 0x00E1E1E1;
constexpr TColor kGrisEnvoye = 0x00E2E2E2;
constexpr uint32_t kGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kCentre = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// Blocks: the bit of BlocsListePunition each column follows; -1 for the always shown ones.
enum Bloc : int { kFixe = -2, kAucun = -1, kNotification = 0, kProgrammation = 1, kPublipostage = 2, kRealisation = 3 };
enum class Edition { Aucune, DateDemande, Motif, Demandeur, Duree, DateExecution, HeureExecution, Surveillant, Lieu, LettreType, SMSType, DateRealisation };

struct Colonne {
    const char* Nom;
    int Largeur;
    int Bloc;
    bool CacheeRepliee; // hidden while its block is collapsed
    const char* Titre;  // the second title row's key; none for a picture or a title over both rows
    bool PetitePolice;
    bool Publipostage;
    Edition Editeur;
};

using E = Edition;
constexpr Colonne kColonnes[] = {
    {"ColNomClasse", 80, kFixe, false, "EcnAffListePunitionColClasse", false, false, E::Aucune},
    {"ColNomEleve", 120, kFixe, false, "EcnAffListePunitionColNom", false, false, E::Aucune},
    {"ColEffectuee", 25, kAucun, false, "EcnAffListePunitionColEtat", false, false, E::Aucune},
    {"ColDateDemandePunition", 80, kNotification, true, "EcnAffListePunitionColDate", false, false, E::DateDemande},
    {"ColGenrePunition", 120, kNotification, false, "EcnAffListePunitionColPunition", false, false, E::Aucune},
    {"ColMotifPunition", 80, kNotification, false, "EcnAffListePunitionColMotif", false, false, E::Motif},
    {"ColDemandeurPunition", 80, kNotification, true, "EcnAffListePunitionColDemandeur", false, false, E::Demandeur},
    {"ColDureePunition", 75, kNotification, true, "EcnAffListePunitionColHeureDuree", true, false, E::Duree},
    {"ColDateExecution", 60, kProgrammation, false, "EcnAffListePunitionColDate", false, false, E::DateExecution},
    {"ColHeureExecution", 60, kProgrammation, false, "EcnAffListePunitionColHeure", false, false, E::HeureExecution},
    {"ColSurveillant", 60, kProgrammation, true, "EcnAffListePunitionColSurveillant", false, false, E::Surveillant},
    {"ColLieu", 50, kProgrammation, true, "EcnAffListePunitionColLieu", false, false, E::Lieu},
    {"ColLettreType", 60, kPublipostage, true, "TvlConstLettreType", false, true, E::LettreType},
    {"ColLettre", 50, kPublipostage, false, nullptr, false, true, E::Aucune},
    {"ColSMSType", 60, kPublipostage, true, "EcnAffListePunitionColSMS", true, true, E::SMSType},
    {"ColSMS", 60, kPublipostage, false, nullptr, false, true, E::Aucune},
    {"ColDateRealisation", 60, kRealisation, false, "EcnAffListePunitionColRealiseeLe", false, false, E::DateRealisation},
};

const Colonne* ColonneNommee(const std::string& nom) {
    for (const Colonne& c : kColonnes)
        if (nom == c.Nom) return &c;
    return nullptr;
}

bool BlocDeplie(int bloc) { return bloc < 0 || (BlocsListePunition >> bloc) & 1u; }

// The first title row's group of a column: the pupil's two columns, then one per block.
int GroupeTitre(int bloc) { return bloc == kFixe ? 1 : bloc >= kNotification && bloc <= kPublipostage ? 2 + bloc : 0; }

const char* CleBloc(int bloc) {
    switch (bloc) {
    case kNotification: return "EcnAffListePunitionNotification";
    case kProgrammation: return "EcnAffListePunitionProgrammation";
    case kPublipostage: return BlocDeplie(kPublipostage) ? "EcnAffListePunitionPublipostage" : "EcnAffListePunitionPub";
    default: return "EcnAffListePunitionEleve";
    }
}

double Aujourdhui() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

std::string Jour(double d) { return d > 0 ? DateEnTexteCourt(TDateTime(d)) : std::string(); }

std::string Duree(int32_t minutes) {
    std::string t;
    if (minutes > 0) FormaterDureeDeMinutes(minutes, t);
    return t;
}

std::string HeureDebut(int32_t placeDuJour) {
    std::string t;
    RecupererLibelleHeureDebut(placeDuJour, t);
    return t;
}

std::string TexteDuree(const LignePunition& l, const char* separateur) {
    if (l.Genre == kGenrePunitionDevoir) return {};
    if (l.Genre == kGenrePunitionExclusion)
        return HeureDebut(int32_t(l.PlaceJourExclusion)) + separateur + Duree(ConvertirPlacesEnMinutes(int32_t(l.Duree)));
    return Duree(int32_t(l.Duree));
}

std::string TexteHeure(const LignePunition& l) { return l.Heure > 0 ? HeureDebut(int32_t(l.Heure) - 1) : std::string(); }

// "   lundi 5 octobre " with the leading blanks asked.
std::string DateLongue(double d, int blancs) {
    return std::string(size_t(blancs), ' ') + FormaterDateHeure("dddd d mmmm", TDateTime(d)) + " ";
}

bool SansSMS(const LignePunition& l) {
    TTableStockage* te = UniteEleves().Table();
    if (!te || !l.Eleve) return true;
    TPositionSauvee garde(te);
    return !StockageAllerAuRecord(te, l.Eleve) || EleveSansSMSAutorise();
}

// Which kinds leave a cell empty and grey.
bool CelluleGrise(const LignePunition& l, const std::string& nom) {
    const uint32_t g = l.Genre;
    if (nom == "ColEffectuee" || nom == "ColDateExecution" || nom == "ColDateRealisation") return g == kGenrePunitionExclusion;
    if (nom == "ColDureePunition") return g == kGenrePunitionDevoir;
    if (nom == "ColHeureExecution" || nom == "ColSurveillant" || nom == "ColLieu")
        return g == kGenrePunitionExclusion || g == kGenrePunitionDevoir;
    return false;
}

std::string TexteCellule(const LignePunition& l, const std::string& nom) {
    if (nom == "ColNomClasse") return l.NomClasse.Texte();
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    if (nom == "ColDateDemandePunition") return Jour(l.DateDemande);
    if (nom == "ColGenrePunition") return l.LibelleNature.Texte();
    if (nom == "ColMotifPunition") return l.LibelleMotif.Texte();
    if (nom == "ColDemandeurPunition") return l.NomDemandeur.Texte();
    if (nom == "ColDureePunition") return TexteDuree(l, "/");
    if (nom == "ColDateExecution") return l.Genre == kGenrePunitionExclusion ? std::string() : Jour(l.DateExecution);
    if (nom == "ColHeureExecution") return TexteHeure(l);
    if (nom == "ColSurveillant") return l.NomSurveillant.Texte();
    if (nom == "ColLieu") return l.LibelleLieu.Texte();
    if (nom == "ColLettreType") return l.LibelleLettreType.Texte();
    if (nom == "ColSMSType") return l.LibelleSMSType.Texte();
    if (nom == "ColDateRealisation") return l.Genre == kGenrePunitionExclusion ? std::string() : Jour(l.DateRealisation);
    return {};
}

// ---- pictures (drawn here: any pictures with these roles will do)

enum class Pictogramme { Realisee, NonRealisee, Programmee, Depassee };

QImage Dessiner(Pictogramme p) {
    QImage img(14, 14, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    switch (p) {
    case Pictogramme::Realisee:
        g.setPen(QPen(QColor(0, 140, 0), 2.4));
        g.drawPolyline(QPolygon({QPoint(2, 7), QPoint(5, 11), QPoint(12, 3)}));
        break;
    case Pictogramme::NonRealisee:
        g.setPen(QPen(QColor(200, 0, 0), 2.4));
        g.drawLine(3, 3, 11, 11);
        g.drawLine(11, 3, 3, 11);
        break;
    case Pictogramme::Programmee:
    case Pictogramme::Depassee: {
        const QColor c = p == Pictogramme::Programmee ? QColor(0, 70, 200) : QColor(210, 0, 0);
        g.setPen(QPen(c, 1.6));
        g.drawEllipse(QRectF(1.5, 1.5, 11, 11));
        g.drawLine(7, 7, 7, 3);
        g.drawLine(7, 7, 10, 8);
        break;
    }
    }
    return img;
}

const QImage& Image(Pictogramme p) {
    static const QImage images[] = {Dessiner(Pictogramme::Realisee), Dessiner(Pictogramme::NonRealisee), Dessiner(Pictogramme::Programmee),
                                    Dessiner(Pictogramme::Depassee)};
    return images[int(p)];
}

const QImage& Image(PictogrammeDiscipline p) { return ImageListesDiscipline(p); }

void Centrer(TCanvas& c, const TRect& r, const QImage& img) { CentrerImageDiscipline(c, r, img); }

void FermerBloc(TCanvas& c, const TRect& r) { FermerBlocDiscipline(c, r); }

// ---- drawing

void DessinerTitre(TFicheAffListePunition& f, TVyxCustomList* liste, int col, int row, TRect& r, const Colonne& colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TRect t = r;
    const int groupe = sl->EtendreCelluleFusionnee(colonne.Nom, col + 1, row, t);
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    // a title over both rows is written once, from the second row, which is the taller one
    if (row == 0 && groupe == 0) {
        c.FillRect(r);
        return;
    }
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    c.Font.SetSize(std::string(colonne.Nom) == "ColEffectuee" ? 7 : colonne.PetitePolice && row == 1 ? 8 : 9);
    if (row == 0 && groupe != 0) {
        TRect texte = t;
        if (colonne.Bloc >= kNotification) {
            const QImage& img = Image(BlocDeplie(colonne.Bloc) ? PictogrammeDiscipline::Replier : PictogrammeDiscipline::Deplier);
            c.Draw(t.Right - img.width() - 3, t.Top + (t.Height() - img.height()) / 2, img);
            texte.Right -= img.width() + 4;
        }
        DessinerTexteCentreMultiligne(c, texte, TraduireCle(CleBloc(colonne.Bloc)), liste->isEnabled());
    } else if (std::string(colonne.Nom) == "ColLettre") {
        Centrer(c, t, Image(PictogrammeDiscipline::Lettre));
    } else if (std::string(colonne.Nom) == "ColSMS") {
        Centrer(c, t, Image(PictogrammeDiscipline::SMS));
    } else if (colonne.Titre) {
        DessinerTexteCentreMultiligne(c, t, TraduireCle(colonne.Titre), liste->isEnabled());
    }
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
    (void)f;
}

void DessinerCellule(TFicheAffListePunition& f, TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat, const Colonne& colonne) {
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
    const LignePunition* l = f.LigneDeLaRangee(row);
    if (!l) return;
    if (CelluleGrise(*l, nom)) {
        c.Brush.Color = kGris;
        c.FillRect(r);
        if (nom == "ColSurveillant" || nom == "ColLieu") DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), kGauche);
        if (nom == "ColDureePunition" || nom == "ColLieu") FermerBloc(c, r);
        return;
    }
    if (nom == "ColEffectuee") {
        if (l->Etat == 2) Centrer(c, r, Image(Pictogramme::NonRealisee));
        else if (l->Etat == 1) Centrer(c, r, Image(Pictogramme::Realisee));
        else if (l->DateExecution > 0) Centrer(c, r, Image(Aujourdhui() > std::trunc(l->DateExecution) ? Pictogramme::Depassee : Pictogramme::Programmee));
        return;
    }
    if (nom == "ColLettreType" || nom == "ColLettre") {
        if (!choisie && (l->CourrierEnvoye || nom == "ColLettre")) {
            c.Brush.Color = kGrisEnvoye;
            c.FillRect(r);
        }
        if (nom == "ColLettre") {
            if (l->CourrierEnvoye) Centrer(c, r, Image(PictogrammeDiscipline::Lettre));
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
            if (nom == "ColSMS") Centrer(c, r, Image(PictogrammeDiscipline::SMS));
            else DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), kGauche);
        } else if (SansSMS(*l)) {
            c.Brush.Color = kGris;
            c.FillRect(r);
            // the text runs over the two cells, drawn once from the template cell
            if (nom == "ColSMSType" && BlocDeplie(kPublipostage)) {
                TRect deux = r;
                deux.Right += f.ListePunitions->LireLargeurColonneNommee("ColSMS") + 1;
                DessinerSansDestinataireDiscipline(c, deux, TraduireCle("EcnAffListePunitionAucunDestinataire"));
            } else if (nom == "ColSMS" && BlocDeplie(kPublipostage)) {
                TRect deux = r;
                deux.Left -= f.ListePunitions->LireLargeurColonneNommee("ColSMSType") + 1;
                DessinerSansDestinataireDiscipline(c, deux, TraduireCle("EcnAffListePunitionAucunDestinataire"));
            }
        } else if (nom == "ColSMSType") {
            DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), kGauche);
        }
        if (nom == "ColSMS") FermerBloc(c, r);
        return;
    }
    if (nom == "ColDateRealisation" && l->DateRealisation > 0 && l->DateExecution > 0 &&
        std::trunc(l->DateRealisation) != std::trunc(l->DateExecution))
        c.Font.SetColor(clRed);
    const bool centre = nom == "ColDateDemandePunition" || nom == "ColDureePunition" || nom == "ColDateExecution" ||
                        nom == "ColHeureExecution" || nom == "ColDateRealisation";
    DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), centre ? kCentre : kGauche);
    if (nom == "ColDureePunition" || nom == "ColLieu") FermerBloc(c, r);
}

// ---- in-place editors

using Ensemble = EnsemblePunitionsEnPlace;

bool AllerALaPunition(uint32_t punition) { return AllerALaPunitionEnPlace(punition); }

// One punishment changed: its row again, the entry window refreshed, the list repainted.
void ApresUne(TFicheAffListePunition& f, uint32_t punition) {
    ActualiserLignePunition(punition);
    f.PositionLue = 0;
    f.LigneLue.reset();
    f.ListePunitionSurSelection();
    f.ListePunitions->Invalidate();
}

// Each target changed by `modifier` (a punishment that cannot be read or refuses is passed over),
// then their rows reloaded.
template <class Modifier>
void SurLaSelection(const std::vector<uint32_t>& cibles, Modifier modifier) {
    for (uint32_t p : cibles)
        if (AllerALaPunition(p)) modifier(p);
    Ensemble e(cibles);
    RechargerPunitionsListe(e.e);
}

void Editer(TFicheAffListePunition& f, Edition editeur, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    const LignePunition* lue = f.LigneDeLaRangee(row);
    if (!lue) return;
    const LignePunition l = *lue;
    const auto punition = LireEnregistrement<Punition>(l.Punition);
    if (!punition) return;
    const uint32_t g = l.Genre;
    switch (editeur) {
    case E::DateDemande: {
        const bool avecCours = UniteCours().Table() && StockageNombreRecords(UniteCours().Table()) > 0;
        if (g == kGenrePunitionExclusion && avecCours) return;
        const auto date = SaisirDatePunitionEnPlace(liste, col, row, touche, l.DateDemande);
        if (!date) return;
        const double ouvre = std::trunc(AdministrationEcrans.DonnerJourOuvreProche(true, *date));
        // a calendar with no open day answers 0: a request keeps its date
        if (ouvre <= 0) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierDateDemande(ouvre)) ApresUne(f, l.Punition);
        return;
    }
    case E::Motif: {
        uint32_t objet = punition->ObjetDossier;
        if (!SelectionnerObjetDossier(liste->Controle(), 0, objet)) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierObjetDossier(objet)) ApresUne(f, l.Punition);
        return;
    }
    case E::Demandeur: {
        uint32_t agent = 0, professeur = 0;
        if (!ChoisirPersonnePunitionEnPlace(punition->AgentDemandeur, punition->ProfesseurDemandeur, agent, professeur)) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierDemandeur(agent, professeur)) ApresUne(f, l.Punition);
        return;
    }
    case E::Duree: {
        if (g == kGenrePunitionDevoir) return;
        if (g == kGenrePunitionExclusion) {
            if (!SelectionnerLibelleHeure(liste->Controle())) return;
            const std::vector<int> choisies = LignesChoisies();
            const int rang = choisies.empty() ? 0 : choisies.front();
            if (rang <= 0) return;
            const int32_t place = int32_t(ConvertirDateEnPlace(std::trunc(l.DateDemande))) + rang - 1;
            if (AllerALaPunition(l.Punition) && PunitionModifierPlaceExclusion(place)) ApresUne(f, l.Punition);
            return;
        }
        const int32_t minutes = ChoisirDureeEnPlace(liste->Controle());
        if (minutes <= 0) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierDuree(minutes)) ApresUne(f, l.Punition);
        return;
    }
    case E::DateExecution: {
        if (g == kGenrePunitionExclusion) return;
        const auto date = SaisirDatePunitionEnPlace(liste, col, row, touche, l.DateExecution);
        if (!date) return;
        const std::vector<uint32_t> cibles = PunitionsCiblesEnPlace(l.Punition);
        const auto retenue = DateExecutionVerifieeEnPlace(uint8_t(g), cibles, *date);
        if (!retenue) return;
        SurLaSelection(cibles, [&](uint32_t) {
            if (NaturePunitionGenreDe(PunitionCourante().Nature) != kGenrePunitionExclusion) PunitionModifierDateExecution(*retenue);
        });
        return;
    }
    case E::HeureExecution: {
        if (g == kGenrePunitionExclusion || g == kGenrePunitionDevoir) return;
        const std::vector<uint32_t> cibles = PunitionsCiblesEnPlace(l.Punition);
        const int32_t rang = ChoisirHeureExecutionEnPlace(liste->Controle(), uint8_t(g), cibles);
        if (rang <= 0) return;
        SurLaSelection(cibles, [&](uint32_t) {
            const uint8_t genre = NaturePunitionGenreDe(PunitionCourante().Nature);
            if (genre != kGenrePunitionExclusion && genre != kGenrePunitionDevoir) PunitionModifierPlaceExecution(rang);
        });
        return;
    }
    case E::Surveillant: {
        if (g == kGenrePunitionExclusion || g == kGenrePunitionDevoir) return;
        uint32_t agent = 0, professeur = 0;
        if (!ChoisirPersonnePunitionEnPlace(punition->AgentSurveillant, punition->ProfesseurSurveillant, agent, professeur)) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierSurveillant(agent, professeur)) ApresUne(f, l.Punition);
        return;
    }
    case E::Lieu: {
        if (g == kGenrePunitionExclusion || g == kGenrePunitionDevoir) return;
        uint32_t lieu = punition->Lieu;
        if (!EditerEtSelectionnerLieuDossier(liste->Controle(), lieu)) return;
        SurLaSelection(PunitionsCiblesEnPlace(l.Punition), [&](uint32_t) {
            const uint8_t genre = NaturePunitionGenreDe(PunitionCourante().Nature);
            if (genre != kGenrePunitionExclusion && genre != kGenrePunitionDevoir) PunitionModifierLieu(lieu);
        });
        return;
    }
    case E::DateRealisation: {
        if (g == kGenrePunitionExclusion) return;
        const auto choisie = ChoisirDateRealisationEnPlace(liste, col, row, l);
        if (!choisie) return;
        SurLaSelection(PunitionsCiblesEnPlace(l.Punition), [&](uint32_t) {
            if (NaturePunitionGenreDe(PunitionCourante().Nature) != kGenrePunitionExclusion) PunitionModifierDateReport(*choisie);
        });
        return;
    }
    case E::LettreType:
    case E::SMSType:
        // no letter or SMS templates in the base yet: nothing to choose from
        return;
    case E::Aucune: return;
    }
}

} // namespace FicheListePunitionsColonnesLocal
} // namespace

namespace C = FicheListePunitionsColonnesLocal;

// ---------------------------------------------------------------- rows

const LignePunition* TFicheAffListePunition::LigneDeLaRangee(int rangee) {
    const int p = rangee - ListePunitions->Liste->FixedRows() + 1;
    if (p < 1 || !LignesPunitions()) return nullptr;
    if (PositionLue != uint32_t(p)) {
        LigneLue = LignePunitionALaPosition(uint32_t(p));
        PositionLue = uint32_t(p);
    }
    return LigneLue ? &*LigneLue : nullptr;
}

void TFicheAffListePunition::PreparerImagesListePunitions() {
    ImageReal = C::Image(C::Pictogramme::Realisee);
    ImageNonReal = C::Image(C::Pictogramme::NonRealisee);
    ImageProg = C::Image(C::Pictogramme::Programmee);
    ImageRENORE = C::Image(C::Pictogramme::Depassee);
    ImageHensb = LoadResource("IMAGEHENSB", TResourceType::Bitmap);
}

// ---------------------------------------------------------------- columns and blocks

void TFicheAffListePunition::DeclarerColonnesListePunitions() {
    auto* l = ListePunitions->Liste;
    ListePunitions->ViderSelection();
    ListePunitions->SupprimerColonnes();
    const bool enseignant = ModeEnseignant();
    for (const C::Colonne& col : C::kColonnes) {
        if (enseignant && col.Publipostage) continue;
        const C::Colonne* c = &col;
        ListePunitions->AjouterColonne(
            col.Nom, col.Largeur,
            [this, c](TVyxCustomList* liste, int x, int row, TRect& r, TListVyxDrawState) { C::DessinerTitre(*this, liste, x, row, r, *c); },
            nullptr,
            [this, c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) { C::DessinerCellule(*this, liste, row, r, etat, *c); },
            col.Editeur == C::E::Aucune ? TEditionColonne()
                                        : TEditionColonne([this, c](TVyxCustomList* liste, int x, int row, TypeToucheDeValidation& touche, bool& continuer) {
                                              continuer = false;
                                              if (!Modifiable()) return;
                                              C::Editer(*this, c->Editeur, liste, x, row, touche);
                                          }),
            "");
        ListePunitions->DefinirColonneNommeeEditable(col.Nom, col.Editeur != C::E::Aucune);
    }
    // the first title row groups the pupil's columns and each block; the second gives each column
    // its own caption, and a column in no group has one title over both rows
    int rang = 100;
    for (const C::Colonne& col : C::kColonnes) {
        if (enseignant && col.Publipostage) continue;
        const int groupe = C::GroupeTitre(col.Bloc);
        l->FusionnerCellule(col.Nom, groupe, 0);
        l->FusionnerCellule(col.Nom, groupe ? ++rang : 0, 1);
    }
    if (l->RowCount() < 2) l->SetRowCount(2);
    l->SetFixedRows(2);
    l->SetFixedCols(2);
    l->EcrireHauteurLigne(1, 26);
    l->SetVyxOptions(Modifiable() ? TVyxOptions(AvecMultiSelec | AvecSuppression | AvecModification) : TVyxOptions(0));
    ListePunitions->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    ListePunitions->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    ListePunitions->DefinirColonneTri(1, ListePunitions->LireNomColonneAffichee(1));
    ListePunitions->DefinirColonneTri(2, ListePunitions->LireNomColonneAffichee(2));
    DisposerLignes(true);
    AppliquerBlocsListePunitions();
}

void TFicheAffListePunition::AppliquerBlocsListePunitions() {
    for (const C::Colonne& col : C::kColonnes) {
        if (ListePunitions->LireNumeroColonne(col.Nom) <= 0) continue;
        bool montree = true;
        if (col.Bloc == C::kRealisation) montree = C::BlocDeplie(C::kRealisation);
        else if (col.Bloc >= C::kNotification && col.CacheeRepliee) montree = C::BlocDeplie(col.Bloc);
        ListePunitions->AfficherColonneNommee(col.Nom, montree);
    }
    int bit = 0;
    for (TVyxSpeedButton* b : {BtnAfficherBloc1, BtnAfficherBloc2, BtnAfficherBloc3}) b->SetDown(!C::BlocDeplie(bit++));
    PositionLue = 0;
    LigneLue.reset();
    ListePunitions->Invalidate();
    Disposer();
}

void TFicheAffListePunition::CliquerTitreBlocs(int col) {
    const std::string nom = ListePunitions->LireNomColonneAffichee(col);
    if (const C::Colonne* c = C::ColonneNommee(nom); c && c->Bloc >= C::kNotification && c->Bloc <= C::kPublipostage)
        BlocsListePunition ^= uint8_t(1u << c->Bloc);
    AppliquerBlocsListePunitions();
}

void TFicheAffListePunition::PlacerBoutonsBlocs() {
    // the buttons sit on a hidden panel: only their state follows the blocks, at the block's title end
    auto* l = ListePunitions->Liste;
    int bit = 0;
    for (TVyxSpeedButton* b : {BtnAfficherBloc1, BtnAfficherBloc2, BtnAfficherBloc3}) {
        int droite = -1;
        for (const C::Colonne& col : C::kColonnes)
            if (col.Bloc == bit && ListePunitions->EstColonneNommeeAffichee(col.Nom))
                droite = std::max(droite, ListePunitions->LireAbscisseColonneNommee(col.Nom) + ListePunitions->LireLargeurColonneNommee(col.Nom));
        if (droite >= 0) b->SetLeft(std::max(0, droite - b->Width() - 2));
        ++bit;
    }
    (void)l;
}

void TFicheAffListePunition::DimensionnerColonnesListePunitions(int classe) {
    const int i = std::clamp(classe, 1, 10) - 1;
    static constexpr int kClasse[10] = {90, 90, 100, 100, 100, 100, 100, 100, 100, 100};
    static constexpr int kEleve[10] = {90, 90, 120, 120, 120, 120, 120, 120, 120, 120};
    static constexpr int kDates[10] = {50, 50, 60, 70, 70, 70, 70, 70, 70, 70};
    static constexpr int kMotif[10] = {80, 80, 90, 90, 90, 90, 90, 90, 90, 90};
    static constexpr int kPersonnes[10] = {75, 75, 85, 85, 85, 85, 85, 85, 90, 90};
    static constexpr int kDuree[10] = {50, 60, 70, 70, 70, 70, 70, 70, 70, 70};
    static constexpr int kHeure[10] = {40, 40, 45, 45, 45, 45, 45, 45, 45, 45};
    static constexpr int kLieu[10] = {80, 80, 100, 100, 100, 100, 100, 100, 100, 100};
    static constexpr int kModeles[10] = {60, 60, 60, 70, 70, 70, 70, 70, 70, 70};
    static constexpr int kPictos[10] = {32, 32, 32, 32, 32, 32, 32, 32, 35, 35};
    const struct {
        const char* nom;
        int largeur;
    } largeurs[] = {{"ColNomClasse", kClasse[i]},        {"ColNomEleve", kEleve[i]},           {"ColDateDemandePunition", kDates[i]},
                    {"ColDateExecution", kDates[i]},     {"ColDateRealisation", kDates[i]},    {"ColGenrePunition", 80},
                    {"ColMotifPunition", kMotif[i]},     {"ColDemandeurPunition", kPersonnes[i]}, {"ColSurveillant", kPersonnes[i]},
                    {"ColDureePunition", kDuree[i]},     {"ColHeureExecution", kHeure[i]},     {"ColLieu", kLieu[i]},
                    {"ColLettreType", kModeles[i]},      {"ColSMSType", kModeles[i]},          {"ColLettre", kPictos[i]},
                    {"ColSMS", kPictos[i]},              {"ColEffectuee", kPictos[i]}};
    for (const auto& c : largeurs)
        if (ListePunitions->LireNumeroColonne(c.nom) > 0) ListePunitions->EcrireLargeurColonneNommee(c.nom, c.largeur);
}

// ---------------------------------------------------------------- list events

void TFicheAffListePunition::BrancherListePunitions() {
    auto* l = ListePunitions;
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    l->SurAvancer = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListePunitionSurSelection(); };
    l->SurRequeteSuppression = [this](TObject*, TListCoord) { return Modifiable(); };
    l->SurSuppression = [this](TObject*) { ListePunitionSurSuppression(); };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListePunitionsSurTrierColonnes(); };
    l->SurInverserTri = [this](TObject*, TypeTrisChanges) { ListePunitionsSurTrierColonnes(); };
    l->SurAccederInfoFantome = [this](TObject*, int, int row) {
        return ListePunitionsSurAccederInfoFantome(row - ListePunitions->Liste->FixedRows() + 1);
    };
    l->SurParseur = [this](TObject*, const std::string& texte) { return ListePunitionsSurParseur(texte); };
    l->Liste->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        if (b == TMouseButton::mbLeft && !(s & ssDouble)) ListePunitionsMouseDown(x, y);
    };
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) {
        AfficherInfoFantomeListeTriee(ListePunitions, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListePunitions->LireNomColonneAffichee(colonne);
            ListePunitions->Liste->SetHint(TexteBulleListePunitions(colonne, ligne));
        });
    };
    l->Liste->OnTopLeftChanged = [this](TObject*) { PlacerBoutonsBlocs(); };
}

void TFicheAffListePunition::ListePunitionsMouseDown(int x, int y) {
    auto* l = ListePunitions->Liste;
    const TListCoord cellule = l->CelluleSousSouris(x, y);
    if (cellule.Y != 0 || cellule.X < 0) return;
    CliquerTitreBlocs(cellule.X + 1);
}

std::string TFicheAffListePunition::TexteBulleListePunitions(int col, int row) {
    const std::string nom = ListePunitions->LireNomColonneAffichee(col);
    const auto l = row >= 1 ? LignePunitionALaPosition(uint32_t(row)) : std::nullopt;
    if (!l) return {};
    if (nom == "ColNomClasse" || nom == "ColNomEleve" || nom == "ColMotifPunition" || nom == "ColDemandeurPunition" || nom == "ColSurveillant" ||
        nom == "ColLieu" || nom == "ColLettreType" || nom == "ColSMSType")
        return C::TexteCellule(*l, nom);
    if (nom == "ColEffectuee") {
        if (l->Genre == kGenrePunitionExclusion) return {};
        if (l->Etat == 2) return TraduireCle("EcnAffListePunitionPunitionNonEffectuee");
        if (l->Etat == 1) return TraduireCle("EcnAffListePunitionPunitionEffectuee");
        if (l->DateExecution > 0)
            return TraduireCle(C::Aujourdhui() > std::trunc(l->DateExecution) ? "EcnAffListePunitionPunitionDateDepassee"
                                                                              : "EcnAffListePunitionPunitionProgrammee");
        return TraduireCle("EcnAffListePunitionPunitionAProgrammer");
    }
    if (nom == "ColDateDemandePunition") return l->DateDemande > 0 ? C::DateLongue(l->DateDemande, 3) : std::string();
    if (nom == "ColDateExecution") return l->DateExecution > 0 && l->Genre != kGenrePunitionExclusion ? C::DateLongue(l->DateExecution, 4) : std::string();
    if (nom == "ColGenrePunition") {
        std::string t;
        PunitionDonnerLibelleGenre(uint8_t(l->Genre), true, t);
        return t;
    }
    if (nom == "ColDureePunition") return C::TexteDuree(*l, "-");
    if (nom == "ColHeureExecution") return C::CelluleGrise(*l, nom) ? std::string() : C::TexteHeure(*l);
    if (nom == "ColDateRealisation") return C::TexteCellule(*l, nom);
    return {};
}

std::string TFicheAffListePunition::ListePunitionsSurAccederInfoFantome(int row) {
    const auto l = row >= 1 ? LignePunitionALaPosition(uint32_t(row)) : std::nullopt;
    if (!l) return {};
    std::string t;
    PunitionDonnerLibelleGenre(uint8_t(l->Genre), true, t);
    return t + " " + TraduireCle("EcnAffListePunitionDe") + " " + l->NomEleve.Texte();
}

} // namespace tvl
