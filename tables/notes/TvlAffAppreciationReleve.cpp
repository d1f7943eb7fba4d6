#include "tables/notes/TvlAffAppreciationReleve.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

TEnteteAppreciationsReleve EnteteAppreciationsReleve;
std::string ColonneTriAppreciationReleve = "ColNomEleve";
DecoupageAppreciationReleve DecoupageAppreciationsReleve = DecoupageAppreciationReleve::TexteEntier;

namespace {

// The name orders the rows use: pupils by name, sub-subjects and classes by label.
constexpr uint32_t kIndexNomEleves = 2, kIndexLibelleSousMatieres = 2, kIndexNomClasses = 2;

std::vector<LigneAppreciationReleve> LignesAffAppreciationReleve;
std::vector<int32_t> Positions;
int32_t CouranteAffAppreciationReleve = -1;

class GardeCurseursAppreciationsReleve {
public:
    GardeCurseursAppreciationsReleve() {
        for (TUniteTable* u : {&UniteClasses(), &UniteEleves(), &UniteServices(), &UniteSousMatieres(), &UniteGroupes(),
                               &UniteAppreciations(), &UniteMaquettesReleve()})
            if (u->Table()) gardes_.push_back(std::make_unique<TPositionSauvee>(u->Table()));
    }

private:
    std::vector<std::unique_ptr<TPositionSauvee>> gardes_;
};

bool SurRecordAffAppreciationReleve(TUniteTable& u, uint32_t record) { return record && u.Table() && StockageAllerAuRecord(u.Table(), record); }

uint32_t ProfesseurIndividuel() { return ProfesseurConnecte >= 2 ? ProfesseurConnecte : 0; }

std::string TexteMoyenne(TNote n) {
    if (n == kNoteSansValeur || n == kNoteSansValeurEncore) return "";
    return NoteEnTexte(n, true, false);
}

size_t CompterCaracteresAffAppreciationReleve(const std::string& texte) {
    size_t n = 0;
    for (char c : texte) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string CouperCaracteresAffAppreciationReleve(const std::string& texte, size_t maximum) {
    size_t n = 0;
    for (size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && n++ == maximum) return texte.substr(0, i);
    return texte;
}

// The class's transcript template details the appraisals by sub-service (the standard template's
// choice for a class without one).
bool DetailParSousServiceClasse(uint32_t classe) {
    uint32_t maquette = SurRecordAffAppreciationReleve(UniteClasses(), classe) ? ClasseCourante().MaquetteReleve : 0;
    if (!SurRecordAffAppreciationReleve(UniteMaquettesReleve(), maquette)) maquette = MaquetteReleveStandard();
    return SurRecordAffAppreciationReleve(UniteMaquettesReleve(), maquette) && MaquetteReleveCourante().AfficherAppreciationParSousService;
}

struct ConstructionAffAppreciationReleve {
    uint32_t Periode = 0;
    double Debut = 0, Fin = 0;
    uint32_t Principal = 0; // the service whose pupils are walked
};

// A row for the pupils table's current pupil and the service.
void AjouterLigne(const ConstructionAffAppreciationReleve& c, uint32_t service) {
    Service s{};
    if (!SurRecordAffAppreciationReleve(UniteServices(), service)) return;
    s = ServiceCourant();
    LigneAppreciationReleve l;
    l.Eleve = NumeroCourant(UniteEleves());
    l.PositionEleve = StockagePositionDuRecord(UniteEleves().Table(), l.Eleve, kIndexNomEleves);
    l.Service = service;
    l.EstServicePrincipal = s.Principal;
    // A group's service without class: the pupil's class on the period's dates, under which his
    // transcript files the appraisal.
    l.Classe = s.Classe;
    if (!l.Classe) {
        const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(l.Eleve, c.Debut, c.Fin);
        if (!classes.empty()) l.Classe = classes.front();
    }
    const bool detail = DetailParSousServiceClasse(l.Classe);
    l.DetailParSousService = uint8_t(s.Principal && detail);
    const uint32_t prof = ProfesseurIndividuel();
    if (prof && SurRecordAffAppreciationReleve(UniteClasses(), l.Classe)) {
        const Classe& k = ClasseCourante();
        l.Masquee = uint8_t(k.ProfPrincipal != prof && k.ProfPrincipal2 != prof &&
                            AutorisationProfVoirAppreciationsAutresProfs(prof, false) == 0);
    }
    if (!s.Principal && SurRecordAffAppreciationReleve(UniteSousMatieres(), s.Matiere))
        l.PositionSousMatiere = StockagePositionDuRecord(UniteSousMatieres().Table(), s.Matiere, kIndexLibelleSousMatieres);
    const bool avecSous = s.Principal != 0;
    l.Moyenne = MoyennesEleveService(l.Eleve, service, 0, l.Classe, avecSous, avecSous).Ponderee;
    if (SurRecordAffAppreciationReleve(UniteServices(), service) && SurRecordAffAppreciationReleve(UniteEleves(), l.Eleve)) {
        l.NombreNotes = int32_t(CompterDevoirsNotesNumeriquesEleveDuService(avecSous, false));
        l.NombreDevoirs = int32_t(CompterDevoirsNotesEleveDuService(avecSous, false, nullptr, l.Classe));
    }
    if (AdministrationDonnees.SaisieAppreciationService(service, l.Classe, l.Eleve) && SurRecordAffAppreciationReleve(UniteServices(), service)) {
        if (!s.Principal) {
            l.Modifiable = uint8_t(detail);
        } else if (s.Rattachement != 0) {
            l.Modifiable = uint8_t(detail);
        } else {
            l.Modifiable = uint8_t(!detail || ServiceCompterSousServices(true, c.Periode) == 0);
        }
    }
    if (SurRecordAffAppreciationReleve(UniteServices(), service)) l.Facultatif = uint8_t(ServiceEstFacultatif());
    l.CleTri = 0;
    LignesAffAppreciationReleve.push_back(std::move(l));
}

struct MarcheSousServices {
    std::vector<uint32_t> Services;
};

bool CollecterService(void* d) {
    static_cast<MarcheSousServices*>(d)->Services.push_back(NumeroCourant(UniteServices()));
    return false;
}

// The services whose parent is the service given and of the same kind (main or sub), by record.
std::vector<uint32_t> ServicesDeMemePere(const Service& s) {
    struct Marche {
        uint32_t Ident;
        uint8_t Genre, Principal;
        std::vector<uint32_t> Services;
    } m{s.Ident, s.Genre, s.Principal, {}};
    if (s.Ident == 0) return {};
    ServicesParcourir(
        [](void* d) {
            auto& m = *static_cast<Marche*>(d);
            const Service& r = ServiceCourant();
            if (r.Pere == m.Ident && r.Genre == m.Genre && r.Principal == m.Principal) m.Services.push_back(NumeroCourant(UniteServices()));
            return false;
        },
        &m);
    std::sort(m.Services.begin(), m.Services.end());
    return m.Services;
}

// The rows of one service: per pupil, its row then, when detailed, its sub-services' rows.
void AjouterLignesService(const ConstructionAffAppreciationReleve& c, uint32_t service) {
    if (!SurRecordAffAppreciationReleve(UniteServices(), service)) return;
    const Service s = ServiceCourant();
    MarcheSousServices sous;
    const bool detail = s.Principal && DetailParSousServiceClasse(s.Classe);
    if (detail && SurRecordAffAppreciationReleve(UniteServices(), service))
        ServiceParcourirSousServicesDansPeriode(CollecterService, &sous, true, c.Periode);
    MarcheSousServices eleves;
    if (!SurRecordAffAppreciationReleve(UniteServices(), service)) return;
    ServiceParcourirEleves(
        [](void* d) {
            static_cast<MarcheSousServices*>(d)->Services.push_back(NumeroCourant(UniteEleves()));
            return false;
        },
        &eleves, c.Debut, c.Fin);
    for (uint32_t eleve : eleves.Services) {
        if (!SurRecordAffAppreciationReleve(UniteEleves(), eleve)) continue;
        AjouterLigne(c, service);
        for (uint32_t ss : sous.Services) {
            SurRecordAffAppreciationReleve(UniteEleves(), eleve);
            AjouterLigne(c, ss);
        }
    }
}

// The row of the same pupil on the main service of a detailed row's group, else the row itself.
const LigneAppreciationReleve& LigneDeReference(const LigneAppreciationReleve& l) {
    if (l.EstServicePrincipal) return l;
    for (const LigneAppreciationReleve& autre : LignesAffAppreciationReleve)
        if (autre.DetailParSousService && autre.PositionEleve == l.PositionEleve && autre.Classe == l.Classe) return autre;
    return l;
}

const LigneAppreciationReleve* LigneCouranteAffAppreciationReleve() {
    if (CouranteAffAppreciationReleve < 0 || size_t(CouranteAffAppreciationReleve) >= LignesAffAppreciationReleve.size()) return nullptr;
    return &LignesAffAppreciationReleve[size_t(CouranteAffAppreciationReleve)];
}

// The text, masked from an individual teacher who does not teach the row's service.
std::string Masquer(const LigneAppreciationReleve& l, const std::string& texte) {
    const uint32_t prof = ProfesseurIndividuel();
    if (!l.Masquee || !prof || ServiceEstEnseignePar(l.Service, prof)) return texte;
    return std::string(CompterCaracteresAffAppreciationReleve(texte), '*');
}

} // namespace

std::vector<LigneAppreciationReleve>& LignesAppreciationReleve() { return LignesAffAppreciationReleve; }
int32_t& LigneAppreciationReleveCourante() { return CouranteAffAppreciationReleve; }

void LibererLignesAppreciationReleve() {
    LignesAffAppreciationReleve.clear();
    Positions.clear();
    CouranteAffAppreciationReleve = -1;
}

void ConstruireLignesAppreciationReleve(uint32_t service, uint32_t periode, bool avecLignes, bool parGroupes) {
    LibererLignesAppreciationReleve();
    EnteteAppreciationsReleve = {};
    GardeCurseursAppreciationsReleve curseurs;
    GardeContexteCalcul contexte;
    ChoisirPeriodeCalcul(2, periode);
    if (!SurRecordAffAppreciationReleve(UniteServices(), service)) return;
    const Service s = ServiceCourant();
    ConstructionAffAppreciationReleve c;
    c.Periode = periode;
    c.Debut = AffichagePeriodes.Selection.DateDebut;
    c.Fin = AffichagePeriodes.Selection.DateFin;
    c.Principal = service;
    // The pupils of the class, or of the group in the groups view.
    size_t eleves = 0;
    if (parGroupes && s.Groupe && SurRecordAffAppreciationReleve(UniteGroupes(), s.Groupe)) {
        std::vector<uint32_t> e;
        GroupeListerElevesEntreDates(e, c.Debut, c.Fin);
        eleves = e.size();
    } else if (s.Classe) {
        eleves = ElevesDeClasseEntreDates(s.Classe, c.Debut, c.Fin).size();
    }
    const bool sous = s.Principal != 0;
    if (eleves) {
        const FiguresClasse f = s.Groupe ? FiguresService(0, s.Groupe, service, sous, sous)
                                         : FiguresService(s.Classe, 0, service, sous, sous);
        EnteteAppreciationsReleve.MoyenneGenerale = f.Classe.Ponderee;
    }
    {
        const FiguresClasse f = s.Classe ? FiguresService(s.Classe, 0, service, sous, sous)
                                         : FiguresService(0, s.Groupe, service, sous, sous);
        bool une = false;
        for (const FigureEleve& e : f.Eleves) {
            const TNote m = e.Moyennes.Ponderee;
            if (!NoteEstNumerique(m)) continue;
            if (!une || m < EnteteAppreciationsReleve.MoyenneBasse) EnteteAppreciationsReleve.MoyenneBasse = m;
            if (!une || m > EnteteAppreciationsReleve.MoyenneHaute) EnteteAppreciationsReleve.MoyenneHaute = m;
            une = true;
        }
    }
    EnteteAppreciationsReleve.Professeur = s.Professeur;
    if (SurRecordAffAppreciationReleve(UniteServices(), service)) {
        EnteteAppreciationsReleve.AutreProfesseur = ServiceAvecSousServices() ? ServiceDonnerAutreProfesseur() : 0;
        SurRecordAffAppreciationReleve(UniteServices(), service);
        EnteteAppreciationsReleve.Matiere = ServiceDonnerMatiere();
    }
    EnteteAppreciationsReleve.SousMatiere = s.Principal ? 0 : s.Matiere;
    // The groups view adds the services of the same kind that have this one as parent (a main
    // service is its own parent, so it always comes first).
    AjouterLignesService(c, service);
    if (parGroupes)
        for (uint32_t p : ServicesDeMemePere(s))
            if (p != service) AjouterLignesService(c, p);
    if (avecLignes) CompterLignesAppreciationsReleve(periode);
    TrierLignesAppreciationReleve();
}

void LignesAppreciationReleveSauverPosition() { Positions.push_back(CouranteAffAppreciationReleve); }

void LignesAppreciationReleveRestaurerPosition() {
    if (Positions.empty()) return;
    CouranteAffAppreciationReleve = Positions.back();
    Positions.pop_back();
}

bool ChercherLigneAppreciationReleve(uint32_t positionEleve, uint32_t service) {
    for (size_t i = 0; i < LignesAffAppreciationReleve.size(); ++i)
        if (LignesAffAppreciationReleve[i].PositionEleve == positionEleve && LignesAffAppreciationReleve[i].Service == service) {
            CouranteAffAppreciationReleve = int32_t(i);
            return true;
        }
    return false;
}

bool AllerLigneAppreciationReleve(int32_t rang) {
    if (rang < 0 || size_t(rang) >= LignesAffAppreciationReleve.size()) return false;
    CouranteAffAppreciationReleve = rang;
    return true;
}

int32_t CompterLignesAppreciationReleve(int32_t minimum, uint32_t periode) {
    if (CouranteAffAppreciationReleve < 0 || size_t(CouranteAffAppreciationReleve) >= LignesAffAppreciationReleve.size()) return minimum;
    LigneAppreciationReleve& l = LignesAffAppreciationReleve[size_t(CouranteAffAppreciationReleve)];
    l.LignesTexte.clear();
    GardeCurseursAppreciationsReleve curseurs;
    if (!AppreciationTrouver(l.Service, l.Eleve, kGenreReleve, l.Classe, periode)) return minimum;
    const std::string texte = AppreciationCourante().Texte.Texte();
    if (DecoupageAppreciationsReleve == DecoupageAppreciationReleve::TexteEntier) {
        l.LignesTexte.push_back(texte);
        return minimum;
    }
    // Only the first characters the report-card layout shows; the stored text is unchanged.
    l.LignesTexte = NotesDonnees.EnvelopperAppreciationReleve(CouperCaracteresAffAppreciationReleve(texte, size_t(NotesDonnees.LongueurAppreciationBulletin())));
    return std::max(int32_t(l.LignesTexte.size()), minimum);
}

void CompterLignesAppreciationsReleve(uint32_t periode) {
    const int32_t garde = CouranteAffAppreciationReleve;
    for (size_t i = 0; i < LignesAffAppreciationReleve.size(); ++i) {
        CouranteAffAppreciationReleve = int32_t(i);
        LignesAffAppreciationReleve[i].NombreLignes = std::max(1, CompterLignesAppreciationReleve(1, periode));
    }
    CouranteAffAppreciationReleve = garde;
}

void TrierLignesAppreciationReleve() {
    const std::string& col = ColonneTriAppreciationReleve;
    GardeCurseursAppreciationsReleve curseurs;
    std::vector<uint32_t> cles(LignesAffAppreciationReleve.size());
    for (size_t i = 0; i < LignesAffAppreciationReleve.size(); ++i) {
        const LigneAppreciationReleve& l = LignesAffAppreciationReleve[i];
        const LigneAppreciationReleve& r = LigneDeReference(l);
        uint32_t cle = 0;
        if (col == "ColNomClasse") {
            const uint32_t p = SurRecordAffAppreciationReleve(UniteClasses(), r.Classe)
                                   ? StockagePositionDuRecord(UniteClasses().Table(), r.Classe, kIndexNomClasses)
                                   : 0;
            cle = uint32_t(-int64_t(p) * 1000 - 1);
        } else if (col == "ColNbDevoirs") {
            cle = uint32_t(r.NombreNotes);
        } else if (col == "ColMoyenneEleve") {
            cle = r.Moyenne;
        } else if (col == "ColAffichageAppreciation") {
            cle = 0;
        } else {
            cle = uint32_t(-(int64_t(l.PositionEleve) * 1000 + l.PositionSousMatiere) - 1);
        }
        cles[i] = cle;
    }
    for (size_t i = 0; i < LignesAffAppreciationReleve.size(); ++i) LignesAffAppreciationReleve[i].CleTri = cles[i];
    // Keys descending as unsigned, then the pupil, his main row first, his sub-services by label.
    std::stable_sort(LignesAffAppreciationReleve.begin(), LignesAffAppreciationReleve.end(), [](const LigneAppreciationReleve& a, const LigneAppreciationReleve& b) {
        return std::make_tuple(~a.CleTri, a.PositionEleve, !a.EstServicePrincipal, a.PositionSousMatiere, a.Service) <
               std::make_tuple(~b.CleTri, b.PositionEleve, !b.EstServicePrincipal, b.PositionSousMatiere, b.Service);
    });
    CouranteAffAppreciationReleve = LignesAffAppreciationReleve.empty() ? -1 : 0;
}

std::string LireNomEleveAppreciationReleve() {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve();
    if (!l) return "";
    std::string texte;
    FormaterNomEleve(l->Eleve, 2, texte);
    return texte;
}

std::string LireNomClasseAppreciationReleve() {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve();
    if (!l) return "";
    GardeCurseursAppreciationsReleve curseurs;
    std::string texte;
    if (SurRecordAffAppreciationReleve(UniteClasses(), l->Classe)) LireNomClasseCourante(texte);
    return texte;
}

std::string LireSousMatiereAppreciationReleve() {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve();
    if (!l || l->EstServicePrincipal) return "";
    GardeCurseursAppreciationsReleve curseurs;
    if (!SurRecordAffAppreciationReleve(UniteServices(), l->Service)) return "";
    const uint32_t sm = ServiceCourant().Matiere;
    return SurRecordAffAppreciationReleve(UniteSousMatieres(), sm) ? SousMatiereCourante().Libelle.Texte() : "";
}

std::string LireNotesAppreciationReleve() {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve();
    if (!l || l->NombreDevoirs == 0) return "";
    return std::to_string(l->NombreNotes) + "/" + std::to_string(l->NombreDevoirs);
}

std::string LireMoyenneAppreciationReleve() {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve();
    if (!l) return "";
    const std::string t = TexteMoyenne(l->Moyenne);
    if (l->Facultatif && NoteEstNumerique(l->Moyenne) && l->Moyenne <= kNoteDix) return "(" + t + ")";
    return t;
}

std::string LireLigneAppreciationReleve(int32_t i) {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve();
    if (!l || i < 0 || size_t(i) >= l->LignesTexte.size()) return "";
    GardeCurseursAppreciationsReleve curseurs;
    return Masquer(*l, l->LignesTexte[size_t(i)]);
}

std::string LireAppreciationReleve() {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve();
    if (!l) return "";
    std::string texte;
    for (size_t i = 0; i < l->LignesTexte.size(); ++i) texte += (i ? " " : "") + l->LignesTexte[i];
    GardeCurseursAppreciationsReleve curseurs;
    return Masquer(*l, texte);
}

std::string LireMoyenneGeneraleAppreciationReleve() { return TexteMoyenne(EnteteAppreciationsReleve.MoyenneGenerale); }
std::string LireMoyenneBasseAppreciationReleve() { return TexteMoyenne(EnteteAppreciationsReleve.MoyenneBasse); }
std::string LireMoyenneHauteAppreciationReleve() { return TexteMoyenne(EnteteAppreciationsReleve.MoyenneHaute); }

} // namespace tvl
