#include "schoollife/stats/StatClasseAbsRet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

ContexteStatClasseAbsRet StatClasseAbsRet{};
ContexteStatClasseAbsRet* StatClasseAbsRetActif = nullptr;
std::string ColonneTriStatClasse = kColStatClasseNom;

namespace {

std::vector<uint32_t> pileStatClasse;

ContexteStatClasseAbsRet& CtxStatClasse() { return StatClasseAbsRetActif ? *StatClasseAbsRetActif : StatClasseAbsRet; }
TTableStockage* T_LignesStatClasse() { return CtxStatClasse().Lignes; }
TTableStockage* T_CellulesStatClasse() { return CtxStatClasse().Cellules; }
CelluleStatClasse& CelluleCouranteStatClasse() { return EnregistrementCourant<CelluleStatClasse>(T_CellulesStatClasse()); }

bool DansEnsembleStatClasse(uint32_t valeur, const LongSet& e) {
    uint32_t p;
    return e.Valeurs && LongSetChercher(valeur, e, p);
}

std::vector<uint32_t> MembresStatClasse(const LongSet& e) {
    std::vector<uint32_t> v;
    if (!e.Valeurs) return v;
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    return v;
}

void CopierEnsembleStatClasse(const LongSet& de, LongSet& vers) {
    if (vers.Valeurs) {
        LongSetVider(vers);
        if (de.Valeurs) LongSetReunir(de, vers);
    } else if (de.Valeurs) {
        LongSetCopier(de, vers);
    } else {
        LongSetInitialiser(vers);
    }
}

// Per mille, ties to even under the default rounding mode; only called with a total above 0.
uint32_t PourMilleStatClasse(uint64_t montant, uint64_t total) {
    return uint32_t(std::nearbyint(double(montant) / double(total) * 1000.0));
}

std::string PourcentageStatClasse(uint32_t pourMille) {
    char b[32];
    std::snprintf(b, sizeof b, "%3.1f", double(pourMille) / 10.0);
    std::string t = b;
    for (char& c : t)
        if (c == '.') c = Reglages().SeparateurDecimal;
    return t;
}

uint32_t PositionStatClasse(TUniteTable& u, uint32_t numero, uint32_t index) {
    return u.Table() ? StockagePositionDuRecord(u.Table(), numero, index) : 0;
}

double DateDebutStatClasse() { return ConvertirPlaceEnDate(CtxStatClasse().PremierePlace); }
double DateFinStatClasse() { return ConvertirPlaceEnDate(CtxStatClasse().DernierePlace); }

// What the build needs of a course, read once per course.
struct InfoCoursStatClasse {
    uint32_t Matiere = 0, Classe = 0, Groupe = 0;
    std::vector<uint32_t> Professeurs;
};
const InfoCoursStatClasse& InfoCoursLueStatClasse(std::unordered_map<uint32_t, InfoCoursStatClasse>& cache, uint32_t cours) {
    auto it = cache.find(cours);
    if (it != cache.end()) return it->second;
    InfoCoursStatClasse info;
    Cours r{};
    if (UniteCours().Table() && StockageLireRecord(UniteCours().Table(), cours, &r, sizeof r)) {
        info.Matiere = r.Matiere;
        info.Classe = r.Classe;
        info.Groupe = r.Groupe;
        info.Professeurs = ListerProfesseursDuCours(cours);
    }
    return cache.emplace(cours, std::move(info)).first->second;
}

// The teachers (subjects) of a course, as the rows of the rate choice name them.
void RessourcesDuCoursStatClasse(const InfoCoursStatClasse& info, uint8_t choix, std::set<uint32_t>& vers) {
    if (choix == kTauxParProfesseur) vers.insert(info.Professeurs.begin(), info.Professeurs.end());
    else if (info.Matiere) vers.insert(info.Matiere);
}

struct ConstructionStatClasse {
    const ContexteStatClasseAbsRet* Ctx = nullptr;
    std::vector<uint32_t> Cles;                 // row keys
    std::unordered_map<uint32_t, size_t> Ligne; // row key -> row
    std::unordered_map<uint32_t, uint32_t> CleDeRessource; // teacher or subject record -> row key
    std::vector<uint32_t> Classes;              // class records, by column
    std::vector<uint64_t> Montants;             // row x column
    std::vector<uint8_t> Enseigne;
    std::vector<uint32_t> HeureDeLaPlace;       // place of the day -> its hour row's key
    std::unordered_map<uint32_t, InfoCoursStatClasse> Cours;
    uint32_t PlacesParJour = 1;
    // the column and pupil being counted
    size_t Colonne = 0;
    uint32_t Classe = 0, Eleve = 0;

    size_t NombreClasses() const { return Classes.size(); }
    void Ajouter(size_t ligne, uint64_t n, bool enseigne) {
        const size_t i = ligne * NombreClasses() + Colonne;
        Montants[i] += n;
        if (enseigne) Enseigne[i] = 1;
    }
    bool LigneDeCle(uint32_t cle, size_t& ligne) const {
        auto it = Ligne.find(cle);
        if (it == Ligne.end()) return false;
        ligne = it->second;
        return true;
    }
    bool LigneDeRessourceTrouvee(uint32_t ressource, size_t& ligne) const {
        auto it = CleDeRessource.find(ressource);
        return it != CleDeRessource.end() && LigneDeCle(it->second, ligne);
    }
};

void AjouterLigneStatClasse(ConstructionStatClasse& b, uint32_t cle, uint32_t ressource = 0) {
    if (ressource) b.CleDeRessource[ressource] = cle;
    if (b.Ligne.count(cle)) return;
    b.Ligne[cle] = b.Cles.size();
    b.Cles.push_back(cle);
}

void LignesRessourcesStatClasse(ConstructionStatClasse& b, const std::set<uint32_t>& ressources) {
    const bool profs = b.Ctx->ChoixPourTaux == kTauxParProfesseur;
    for (uint32_t r : ressources) {
        const uint32_t p = profs ? PositionStatClasse(UniteProfesseurs(), r, kIndexProfesseursStatClasse)
                                 : PositionStatClasse(UniteMatieres(), r, kIndexMatieresStatClasse);
        if (p) AjouterLigneStatClasse(b, p, r);
    }
}

// The teachers (subjects) of the class's courses and of its groups' courses within the window.
std::set<uint32_t> RessourcesDeClasseStatClasse(ConstructionStatClasse& b, uint32_t classe) {
    std::set<uint32_t> r;
    ParcourirCoursDeClasseEtGroupes(
        classe,
        [&] {
            RessourcesDuCoursStatClasse(InfoCoursLueStatClasse(b.Cours, CoursNumeroCourant()), b.Ctx->ChoixPourTaux, r);
            return false;
        },
        true, DateDebutStatClasse(), DateFinStatClasse());
    return r;
}

void LignesSelonClassesStatClasse(ConstructionStatClasse& b, std::set<uint32_t>& classes) {
    const ContexteStatClasseAbsRet& c = *b.Ctx;
    for (uint32_t k : MembresStatClasse(c.Classes))
        if (ClasseExiste(k)) classes.insert(k);
    switch (c.ChoixPourTaux) {
    case kTauxParJour:
        for (int32_t j = 0; j <= 6; ++j)
            if (EstJourOuvre(j)) AjouterLigneStatClasse(b, uint32_t(ConvertirIndiceJourEnDecalage(j)));
        break;
    case kTauxParHeure:
        for (uint32_t p = 0; p < b.PlacesParJour; ++p)
            if (EstPlaceMarqueeStatClasse(p)) AjouterLigneStatClasse(b, p);
        break;
    default: {
        std::set<uint32_t> ressources;
        for (uint32_t k : classes) {
            const std::set<uint32_t> r = RessourcesDeClasseStatClasse(b, k);
            ressources.insert(r.begin(), r.end());
        }
        LignesRessourcesStatClasse(b, ressources);
    }
    }
}

void LignesSelonChoixStatClasse(ConstructionStatClasse& b, std::set<uint32_t>& classes) {
    const ContexteStatClasseAbsRet& c = *b.Ctx;
    const std::vector<uint32_t> choix = MembresStatClasse(c.Choix);
    switch (c.ChoixPourTaux) {
    case kTauxParJour:
        for (uint32_t j : choix)
            if (j <= 6) AjouterLigneStatClasse(b, uint32_t(ConvertirIndiceJourEnDecalage(int32_t(j))));
        break;
    case kTauxParHeure:
        for (uint32_t p : choix)
            if (p < b.PlacesParJour) AjouterLigneStatClasse(b, p);
        break;
    default: {
        LignesRessourcesStatClasse(b, std::set<uint32_t>(choix.begin(), choix.end()));
        auto classesDuCours = [&](uint32_t cours) {
            const InfoCoursStatClasse& info = InfoCoursLueStatClasse(b.Cours, cours);
            if (info.Classe) classes.insert(info.Classe);
            if (info.Groupe)
                for (uint32_t k : ClassesDesElevesDuGroupe(info.Groupe, DateDebutStatClasse(), DateFinStatClasse())) classes.insert(k);
        };
        for (uint32_t r : choix) {
            if (!b.CleDeRessource.count(r)) continue;
            if (c.ChoixPourTaux == kTauxParProfesseur) {
                for (uint32_t cours : ListerCoursDuProfesseur(r)) classesDuCours(cours);
            } else {
                ParcourirCoursDeMatiere(r, [&] {
                    classesDuCours(CoursNumeroCourant());
                    return false;
                });
            }
        }
        return;
    }
    }
    TTableStockage* t = UniteClasses().Table();
    if (!t) return;
    ParcourirNumeros(t, [&] {
        const Classe& k = EnregistrementCourant<Classe>(t);
        if (k.Active && !k.Historique && k.Nom.Longueur) classes.insert(StockageNumeroRecordCourant(t));
        return false;
    });
}

// ---- counting

void AjouterPlagesJoursStatClasse(ConstructionStatClasse& b, uint32_t de, uint32_t a) {
    const uint32_t ppj = b.PlacesParJour;
    for (uint32_t s = de; s <= a;) {
        const uint32_t finJour = s / ppj * ppj + ppj - 1, e = std::min(finJour, a);
        size_t ligne;
        if (b.LigneDeCle(uint32_t(ConvertirIndiceJourEnDecalage(CalculerIndiceJourPlace(s))), ligne)) {
            int64_t n = 0;
            switch (b.Ctx->Comptabilisation) {
            case kComptageHeuresCours: n = AbsenceCompterPlacesCoursManqueesEntre(s, e); break;
            case kComptageDJBrutes: n = AbsenceCompterDJBrutesEntre(s, e); break;
            case kComptageDJCalculees: n = AbsenceCompterDJCalculeesEntre(s, e); break;
            default: n = AbsenceDJBulletinEntre(s, e); break;
            }
            if (n > 0) b.Ajouter(ligne, uint64_t(n), false);
        }
        if (finJour >= a) break;
        s = finJour + 1;
    }
}

// The missed course places of the range per teacher (subject), from the pupil's course at each
// worked place; the courses he is exempted from that week are not missed.
void AjouterPlagesRessourcesStatClasse(ConstructionStatClasse& b, uint32_t de, uint32_t a) {
    std::map<uint32_t, uint64_t> compteurs;
    const bool profs = b.Ctx->ChoixPourTaux == kTauxParProfesseur;
    for (uint32_t p = de; p <= a; ++p) {
        if (!EstPlaceOuvree(p)) continue;
        int32_t semaine = 0;
        bool ouvre = false;
        const int32_t ps = ConvertirPlaceEnPlaceSemaine(p, semaine, ouvre);
        if (!ouvre) continue;
        const uint32_t cours = TrouverCoursEleveAPlace(b.Eleve, ps, semaine);
        if (!cours) continue;
        const InfoCoursStatClasse& info = InfoCoursLueStatClasse(b.Cours, cours);
        if (info.Matiere && EleveEstDispenseSeance(info.Matiere, ps, semaine)) continue;
        if (profs) {
            for (uint32_t r : info.Professeurs) ++compteurs[r];
        } else if (info.Matiere) {
            ++compteurs[info.Matiere];
        }
    }
    for (const auto& [r, n] : compteurs) {
        size_t ligne;
        if (b.LigneDeRessourceTrouvee(r, ligne)) b.Ajouter(ligne, n, true);
    }
}

bool CompterAbsenceStatClasse(void* donnees) {
    ConstructionStatClasse& b = *static_cast<ConstructionStatClasse*>(donnees);
    const ContexteStatClasseAbsRet& c = *b.Ctx;
    const Absence a = AbsenceCourante();
    if (AbsenceCompterPlacesOuvreesEntre(c.PremierePlace, c.DernierePlace) == 0) return false;
    if (!DansEnsembleStatClasse(a.Motif, c.Motifs)) return false;
    if (!EleveEstDansClasseALaDate(b.Classe, ConvertirPlaceEnDate(a.PlaceDebut))) return false;
    // An open absence ends where the other counts end it: at the last worked place before now.
    const uint32_t de = std::max(a.PlaceDebut, c.PremierePlace), fin = std::min(AbsenceDonnerPlaceFin(), c.DernierePlace);
    if (fin < de) return false;
    switch (c.ChoixPourTaux) {
    case kTauxParJour: AjouterPlagesJoursStatClasse(b, de, fin); break;
    case kTauxParHeure:
        // Closed days, holidays and half-days not worked are not hours of absence.
        for (uint32_t p = de; p <= fin; ++p) {
            size_t ligne;
            if (EstPlaceOuvree(p) && b.LigneDeCle(b.HeureDeLaPlace[p % b.PlacesParJour], ligne)) b.Ajouter(ligne, 1, false);
        }
        break;
    default: AjouterPlagesRessourcesStatClasse(b, de, fin); break;
    }
    return false;
}

bool CompterRetardStatClasse(void* donnees) {
    ConstructionStatClasse& b = *static_cast<ConstructionStatClasse*>(donnees);
    const ContexteStatClasseAbsRet& c = *b.Ctx;
    const Retard r = RetardCourant();
    if (r.Place < c.PremierePlace || r.Place > c.DernierePlace || !EstPlaceOuvree(r.Place)) return false;
    if (!DansEnsembleStatClasse(r.Motif, c.Motifs)) return false;
    if (!EleveEstDansClasseALaDate(b.Classe, ConvertirPlaceEnDate(r.Place))) return false;
    size_t ligne;
    switch (c.ChoixPourTaux) {
    case kTauxParJour:
        if (b.LigneDeCle(uint32_t(ConvertirIndiceJourEnDecalage(CalculerIndiceJourPlace(r.Place))), ligne)) b.Ajouter(ligne, 1, false);
        break;
    case kTauxParHeure:
        if (b.LigneDeCle(b.HeureDeLaPlace[r.Place % b.PlacesParJour], ligne)) b.Ajouter(ligne, 1, false);
        break;
    case kTauxParProfesseur:
        if (b.LigneDeRessourceTrouvee(RetardDonnerProfesseurDuCours(), ligne)) b.Ajouter(ligne, 1, true);
        break;
    default:
        if (b.LigneDeRessourceTrouvee(RetardDonnerMatiereDuCours(), ligne)) b.Ajouter(ligne, 1, true);
        break;
    }
    return false;
}

void CreerTablesStatClasse() {
    LibererTablesStatClasse();
    ContexteStatClasseAbsRet& c = CtxStatClasse();
    StockageCreerTable(c.Lignes, 0, sizeof(LigneStatClasse), 2);
    const LigneStatClasse& l = EnregistrementCourant<LigneStatClasse>(c.Lignes);
    StockageDefinirIndex(c.Lignes, kIndexLignesStatClasseAffichage, 4, true);
    StockageDefinirPartieCle(c.Lignes, kIndexLignesStatClasseAffichage, 1, &l.CleTri, 4, ComparerCardinal);
    StockageDefinirPartieCle(c.Lignes, kIndexLignesStatClasseAffichage, 2, &l.Cle, 4, ComparerCardinal);
    StockageDefinirPartieCle(c.Lignes, kIndexLignesStatClasseAffichage, 3, &l.Part, 4, ComparerCardinal);
    StockageDefinirPartieCle(c.Lignes, kIndexLignesStatClasseAffichage, 4, &l.PartDefinie, 1, ComparerOctet);
    StockageDefinirIndex(c.Lignes, kIndexLignesStatClasseCle, 1, true);
    StockageDefinirPartieCle(c.Lignes, kIndexLignesStatClasseCle, 1, &l.Cle, 4, ComparerCardinal);
    StockageCreerTable(c.Cellules, 0, sizeof(CelluleStatClasse), 2);
    const CelluleStatClasse& k = EnregistrementCourant<CelluleStatClasse>(c.Cellules);
    StockageDefinirIndex(c.Cellules, kIndexCellulesStatClasseLigne, 2, true);
    StockageDefinirPartieCle(c.Cellules, kIndexCellulesStatClasseLigne, 1, &k.Cle, 4, ComparerCardinal);
    StockageDefinirPartieCle(c.Cellules, kIndexCellulesStatClasseLigne, 2, &k.Classe, 4, ComparerCardinal);
    StockageDefinirIndex(c.Cellules, kIndexCellulesStatClasseClasse, 2, true);
    StockageDefinirPartieCle(c.Cellules, kIndexCellulesStatClasseClasse, 1, &k.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(c.Cellules, kIndexCellulesStatClasseClasse, 2, &k.Cle, 4, ComparerCardinal);
}

// The cell of the current row for class column n, made current.
bool AllerALaCelluleStatClasse(uint32_t cle, uint32_t n) {
    TTableStockage* t = T_CellulesStatClasse();
    if (!t || n == 0) return false;
    CelluleStatClasse& k = CelluleCouranteStatClasse();
    k.Cle = cle;
    k.Classe = 0;
    StockageChercherCle(t, kIndexCellulesStatClasseLigne);
    if (StockageStatut <= 0) return false;
    for (uint32_t i = 1; i < n; ++i)
        if (!StockageAllerAuSuivant(t, kIndexCellulesStatClasseLigne)) return false;
    return CelluleCouranteStatClasse().Cle == cle;
}

// The class column n's first cell (the one holding the class total), made current.
bool AllerALaPremiereCelluleStatClasse(uint32_t n) {
    TTableStockage* t = T_CellulesStatClasse();
    if (!t || n == 0 || n > NombreClassesStatClasse()) return false;
    return StockageAllerALaPosition(t, kIndexCellulesStatClasseLigne, n);
}


// Pieces joined by single spaces.
std::string PhraseStatClasse(std::initializer_list<std::string> pieces) {
    std::string t;
    for (const std::string& p : pieces) {
        if (p.empty()) continue;
        if (!t.empty()) t += ' ';
        t += p;
    }
    return t;
}

void LireHintStatClasse(bool retards, int colonne, int ligne, std::string& texte) {
    texte.clear();
    const ContexteStatClasseAbsRet& c = CtxStatClasse();
    if (!T_LignesStatClasse() || colonne < 0 || ligne < 0) return;
    const uint8_t choix = c.ChoixPourTaux;
    const auto T = [](const char* k) { return TraduireCle(k); };
    const char* const article[] = {"EcnAffStatClasseAbsRetLe", "EcnAffStatClasseAbsRetLaSequenceHoraire", "EcnAffStatClasseAbsRetLeProfesseur",
                                   "EcnAffStatClasseAbsRetLaMatiere"};
    const char* const article2[] = {"EcnAffStatClasseAbsRetLe2", "EcnAffStatClasseAbsRetLaSequenceHoraire2",
                                    "EcnAffStatClasseAbsRetLeProfesseur2", "EcnAffStatClasseAbsRetLaMatiere2"};
    const bool feminin = choix == kTauxParHeure || choix == kTauxParMatiere;
    const std::string des = T(retards ? "EcnAffStatClasseAbsRetDesRetards" : "EcnAffStatClasseAbsRetDesAbsences");
    TTableStockage* tl = T_LignesStatClasse();
    TPositionSauvee garde(tl);
    if (colonne == 0 && ligne >= 3) {
        if (!AllerALaLigneStatClasse(uint32_t(ligne - 2))) return;
        std::string libelle, part;
        LireLibelleLigneStatClasse(libelle);
        LireTauxLigneStatClasse(part);
        if (!LigneCouranteStatClasse().PartDefinie) {
            const char* aucun = retards ? (feminin ? "EcnAffStatClasseAbsRetNEstConcerneeAucunRetard" : "EcnAffStatClasseAbsRetNEstConcerneAucunRetard")
                                        : (feminin ? "EcnAffStatClasseAbsRetNEstConcerneeAucuneAbsence" : "EcnAffStatClasseAbsRetNEstConcerneAucuneAbsence");
            texte = PhraseStatClasse({T(article[choix]), libelle, T(aucun)});
        } else if (choix == kTauxParProfesseur && !retards) {
            texte = PhraseStatClasse({part, T("EcnAffStatClasseAbsRetDesAbsenceSelectionnees"), T("EcnAffStatClasseAbsRetOntLieuAvec"), libelle});
        } else {
            texte = PhraseStatClasse({T(article[choix]), libelle, T(feminin ? "EcnAffStatClasseAbsRetEstConcernee" : "EcnAffStatClasseAbsRetEstConcerne"),
                                      part}) + des;
        }
        return;
    }
    if (colonne < 2) return;
    const uint32_t n = uint32_t(colonne - 1);
    if (n > NombreClassesStatClasse()) return;
    std::string classe;
    LireNomClasseStatClasse(n, classe);
    if (ligne == 1) {
        std::string part;
        LireTauxClasseStatClasse(n, part);
        if (!part.empty())
            texte = PhraseStatClasse({T("EcnAffStatClasseAbsRetLaClasse"), classe, T("EcnAffStatClasseAbsRetEstConcernee"), part}) + des;
        else
            texte = PhraseStatClasse({T("EcnAffStatClasseAbsRetLaClasse"), classe,
                                      T(retards ? "EcnAffStatClasseAbsRetNEstConcerneeAucunRetard" : "EcnAffStatClasseAbsRetNEstConcerneeAucuneAbsence")});
        return;
    }
    if (ligne < 3 || !AllerALaLigneStatClasse(uint32_t(ligne - 2))) return;
    std::string libelle, cellule;
    LireLibelleLigneStatClasse(libelle);
    LireCelluleStatClasse(n, cellule);
    if (cellule == "-") {
        texte = PhraseStatClasse({T(retards ? "EcnAffStatClasseAbsRetAucunRetard" : "EcnAffStatClasseAbsRetAucuneAbsence"), classe,
                                  T("EcnAffStatClasseAbsRetNeConcerne"), T(article2[choix]), libelle});
    } else if (cellule.empty()) {
        if (choix == kTauxParProfesseur)
            texte = PhraseStatClasse({T("EcnAffStatClasseAbsRetLeProfesseur"), libelle, T("EcnAffStatClasseAbsRetNEnseignePas"), classe});
        else
            texte = PhraseStatClasse({T("EcnAffStatClasseAbsRetLaMatiere"), libelle, T("EcnAffStatClasseAbsRetNEstPasEnseignee"), classe});
    } else if (c.LigneOuColonne == 1) {
        const char* ou = choix == kTauxParHeure ? "EcnAffStatClasseAbsRetA" : article2[choix];
        texte = cellule + T(retards ? "EcnAffStatClasseAbsRetDesRetardsClasse" : "EcnAffStatClasseAbsRetDesAbsencesClasse") + " " +
                PhraseStatClasse({classe, T("EcnAffStatClasseAbsRetConcernent"), T(ou), libelle});
    } else {
        std::string suite;
        switch (choix) {
        case kTauxParJour: suite = T(retards ? "EcnAffStatClasseAbsRetDesRetardsDu" : "EcnAffStatClasseAbsRetDesAbsencesDu"); break;
        case kTauxParHeure: suite = T(retards ? "EcnAffStatClasseAbsRetDesRetardsDe" : "EcnAffStatClasseAbsRetDesAbsencesDe"); break;
        default:
            suite = PhraseStatClasse({T(retards ? "EcnAffStatClasseAbsRetDesRetardsAyantLieu" : "EcnAffStatClasseAbsRetDesAbsencesConcernant"),
                                      T(article2[choix])});
        }
        texte = PhraseStatClasse({T(retards ? "EcnAffStatClasseAbsRetLesRetards" : "EcnAffStatClasseAbsRetLesAbsences"), classe,
                                  T("EcnAffStatClasseAbsRetRepresentent"), cellule, suite, libelle});
    }
}

} // namespace

// ---------------------------------------------------------------- the context and its tables

void LibererTablesStatClasse() {
    ContexteStatClasseAbsRet& c = CtxStatClasse();
    if (c.Lignes) StockageLibererTable(c.Lignes);
    if (c.Cellules) StockageLibererTable(c.Cellules);
    c.Lignes = c.Cellules = nullptr;
    pileStatClasse.clear();
}

void InitialiserContexteStatClasse() {
    for (LongSet* s : {&StatClasseAbsRet.Classes, &StatClasseAbsRet.Motifs, &StatClasseAbsRet.Choix}) {
        if (s->Valeurs) LongSetVider(*s);
        else LongSetInitialiser(*s);
    }
    StatClasseAbsRetActif = &StatClasseAbsRet;
}

void LibererContexteStatClasse() {
    LibererTablesStatClasse();
    StatClasseAbsRetActif = nullptr;
    for (LongSet* s : {&StatClasseAbsRet.Classes, &StatClasseAbsRet.Motifs, &StatClasseAbsRet.Choix}) LongSetLiberer(*s);
}

void RemplirContexteStatClasse(uint8_t vue, double debut, double fin, const CriteresRecapAbsRet& c) {
    ContexteStatClasseAbsRet& x = CtxStatClasse();
    const bool retards = vue == kVueTauxClasseRet;
    x.Vue = retards ? kVueTauxClasseRet : kVueTauxClasseAbs;
    debut = std::trunc(debut);
    fin = std::max(std::trunc(fin), debut);
    x.PremierePlace = ConvertirDateEnPlace(debut);
    x.DernierePlace = std::max(ConvertirDateEnDernierePlace(fin), x.PremierePlace);
    x.ChoixPourTaux = std::min<uint8_t>(c.ChoixPourTaux, kTauxParMatiere);
    x.LigneOuColonne = c.LigneOuColonne ? 1 : 0;
    x.Comptabilisation = c.Comptabilisation;
    CopierEnsembleStatClasse(c.Classes, x.Classes);
    CopierEnsembleStatClasse(retards ? c.MotifsRetard : c.MotifsAbsence, x.Motifs);
    const LongSet* choix[] = {&c.Jours, &c.Creneaux, &c.Professeurs, &c.Matieres};
    CopierEnsembleStatClasse(*choix[x.ChoixPourTaux], x.Choix);
}

bool EstPlaceMarqueeStatClasse(uint32_t placeDuJour) {
    const GrilleLibelles g = GrilleCourante();
    if (g.Debut && placeDuJour < g.Debut->size()) return HeurePleine((*g.Debut)[placeDuJour]);
    // without labels, each hour's first place, as the hour pick list offers them
    return g.PlacesParHeure > 0 && int32_t(placeDuJour) < g.PlacesParJour && placeDuJour % uint32_t(g.PlacesParHeure) == 0;
}

void ConstruireStatClasseAbsRet() {
    CreerTablesStatClasse();
    ContexteStatClasseAbsRet& c = CtxStatClasse();
    if (!c.Lignes || !c.Cellules) return;
    ConstructionStatClasse b;
    b.Ctx = &c;
    b.PlacesParJour = uint32_t(std::max(1, PlacesParJourGrille()));
    // A place before the day's first flagged place belongs to no hour; it is counted in the first
    // hour row so that the rows still add up to every place counted.
    b.HeureDeLaPlace.assign(b.PlacesParJour, 0);
    {
        int64_t premiere = -1, derniere = -1;
        for (uint32_t p = 0; p < b.PlacesParJour; ++p) {
            if (EstPlaceMarqueeStatClasse(p)) {
                if (premiere < 0) premiere = p;
                derniere = p;
            }
            if (derniere >= 0) b.HeureDeLaPlace[p] = uint32_t(derniere);
        }
        for (int64_t p = 0; p < premiere; ++p) b.HeureDeLaPlace[size_t(p)] = uint32_t(premiere);
    }

    std::set<uint32_t> classes;
    if (c.LigneOuColonne == 1) LignesSelonClassesStatClasse(b, classes);
    else LignesSelonChoixStatClasse(b, classes);
    // the class columns in the classes' index-3 order
    std::vector<std::pair<uint32_t, uint32_t>> ordre;
    for (uint32_t k : classes)
        if (const uint32_t p = PositionStatClasse(UniteClasses(), k, kIndexClassesStatClasse)) ordre.push_back({p, k});
    std::sort(ordre.begin(), ordre.end());
    for (const auto& [p, k] : ordre) b.Classes.push_back(k);
    std::sort(b.Cles.begin(), b.Cles.end());
    for (size_t i = 0; i < b.Cles.size(); ++i) b.Ligne[b.Cles[i]] = i;
    const size_t nl = b.Cles.size(), nc = b.NombreClasses();
    const bool ressources = c.ChoixPourTaux >= kTauxParProfesseur;
    b.Montants.assign(nl * nc, 0);
    b.Enseigne.assign(nl * nc, ressources ? 0 : 1);

    if (nl > 0 && nc > 0) {
        TTableStockage* te = UniteEleves().Table();
        TPositionSauvee garde(te);
        for (size_t k = 0; k < nc; ++k) {
            b.Colonne = k;
            b.Classe = b.Classes[k];
            for (uint32_t eleve : ElevesDeClasseEntreDates(b.Classe, DateDebutStatClasse(), DateFinStatClasse())) {
                if (!te || !StockageAllerAuRecord(te, eleve)) continue;
                b.Eleve = eleve;
                if (c.Vue == kVueTauxClasseRet) EleveParcourirRetards(CompterRetardStatClasse, &b);
                else EleveParcourirAbsences(CompterAbsenceStatClasse, &b);
            }
        }
        if (ressources)
            for (size_t k = 0; k < nc; ++k)
                for (uint32_t r : RessourcesDeClasseStatClasse(b, b.Classes[k])) {
                    size_t ligne;
                    if (b.LigneDeRessourceTrouvee(r, ligne)) b.Enseigne[ligne * nc + k] = 1;
                }
    }

    // sums, then the shares
    std::vector<uint64_t> sommeLigne(nl, 0), totalClasse(nc, 0);
    uint64_t tout = 0;
    for (size_t i = 0; i < nl; ++i)
        for (size_t k = 0; k < nc; ++k) {
            sommeLigne[i] += b.Montants[i * nc + k];
            totalClasse[k] += b.Montants[i * nc + k];
        }
    for (uint64_t s : sommeLigne) tout += s;

    TTableStockage* tl = c.Lignes;
    for (size_t i = 0; i < nl; ++i) {
        LigneStatClasse& l = EnregistrementCourant<LigneStatClasse>(tl);
        l = {};
        l.Cle = b.Cles[i];
        if (tout > 0 && sommeLigne[i] > 0) {
            l.Part = PourMilleStatClasse(sommeLigne[i], tout);
            l.PartDefinie = 1;
        }
        l.CleTri = l.Cle;
        StockageAjouterRecord(tl);
    }
    TTableStockage* tc = c.Cellules;
    for (size_t i = 0; i < nl; ++i)
        for (size_t k = 0; k < nc; ++k) {
            CelluleStatClasse& x = EnregistrementCourant<CelluleStatClasse>(tc);
            x = {};
            x.Cle = b.Cles[i];
            x.Classe = ordre[k].first;
            const uint64_t m = b.Montants[i * nc + k];
            const uint64_t total = c.LigneOuColonne == 1 ? totalClasse[k] : sommeLigne[i];
            x.Montant = uint32_t(std::min<uint64_t>(m, 0xFFFFFFFFu));
            if (total > 0) {
                x.AvaitMontant = m > 0;
                x.Montant = PourMilleStatClasse(m, total);
            }
            x.Enseigne = b.Enseigne[i * nc + k];
            if (i == 0 && tout > 0 && totalClasse[k] > 0) {
                x.TotalClasse = PourMilleStatClasse(totalClasse[k], tout);
                x.PartClasseDefinie = 1;
            }
            StockageAjouterRecord(tc);
        }
    TrierStatClasse(ColonneTriStatClasse);
}

void TrierStatClasse(const std::string& colonne) {
    TTableStockage* t = T_LignesStatClasse();
    if (!t) return;
    const bool part = colonne == kColStatClassePourcentage;
    if (!part && colonne != kColStatClasseNom) return;
    std::vector<uint32_t> numeros;
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) numeros.push_back(StockageNumeroRecordCourant(t));
    for (uint32_t n : numeros) {
        if (!StockageAllerAuRecord(t, n)) continue;
        LigneStatClasse& l = LigneCouranteStatClasse();
        l.CleTri = part ? ~l.Part : l.Cle;
        StockageModifierRecord(t);
    }
}

uint32_t NombreLignesStatClasse() { return T_LignesStatClasse() ? StockageNombreRecords(T_LignesStatClasse()) : 0; }

uint32_t NombreClassesStatClasse() {
    TTableStockage* t = T_CellulesStatClasse();
    if (!t || StockageNombreRecords(t) == 0) return 0;
    const uint32_t lignes = NombreLignesStatClasse();
    return lignes ? StockageNombreRecords(t) / lignes : 0;
}

bool AllerALaLigneStatClasse(uint32_t position) {
    TTableStockage* t = T_LignesStatClasse();
    return t && position >= 1 && StockageAllerALaPosition(t, kIndexLignesStatClasseAffichage, position);
}

bool AvancerLigneStatClasse() { return T_LignesStatClasse() && StockageAllerAuSuivant(T_LignesStatClasse(), kIndexLignesStatClasseAffichage); }

LigneStatClasse& LigneCouranteStatClasse() { return EnregistrementCourant<LigneStatClasse>(T_LignesStatClasse()); }

// ---------------------------------------------------------------- getters

void LireNomClasseStatClasse(uint32_t n, std::string& texte) {
    texte.clear();
    TTableStockage* t = T_CellulesStatClasse();
    if (!t) return;
    TPositionSauvee garde(t);
    if (!AllerALaPremiereCelluleStatClasse(n)) return;
    TTableStockage* tk = UniteClasses().Table();
    Classe k{};
    if (const uint32_t numero = tk ? StockageRecordALaPosition(tk, CelluleCouranteStatClasse().Classe, kIndexClassesStatClasse) : 0;
        numero && StockageLireRecord(tk, numero, &k, sizeof k))
        texte = k.Nom.Texte();
}

void LireTauxClasseStatClasse(uint32_t n, std::string& texte) {
    texte.clear();
    TTableStockage* t = T_CellulesStatClasse();
    if (!t) return;
    TPositionSauvee garde(t);
    if (AllerALaPremiereCelluleStatClasse(n) && CelluleCouranteStatClasse().PartClasseDefinie)
        texte = PourcentageStatClasse(CelluleCouranteStatClasse().TotalClasse);
}

void LireLibelleLigneStatClasse(std::string& texte) {
    texte.clear();
    if (!T_LignesStatClasse()) return;
    const uint32_t cle = LigneCouranteStatClasse().Cle;
    switch (CtxStatClasse().ChoixPourTaux) {
    case kTauxParJour: {
        // the long weekday names are Sunday first
        const int32_t indice = ConvertirDecalageEnIndiceJour(int32_t(cle));
        texte = Reglages().NomsLongsJours[(indice + 1) % 7];
        for (char& ch : texte) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        break;
    }
    case kTauxParHeure: RecupererLibelleHeureDebut(int32_t(cle), texte); break;
    case kTauxParProfesseur:
        if (TTableStockage* tp = UniteProfesseurs().Table())
            if (const uint32_t n = StockageRecordALaPosition(tp, cle, kIndexProfesseursStatClasse)) texte = FormaterNomPrenomProfesseur(n, false, true);
        break;
    default:
        if (TTableStockage* tm = UniteMatieres().Table())
            if (const uint32_t n = StockageRecordALaPosition(tm, cle, kIndexMatieresStatClasse)) texte = LireLibelleMatiere(n);
        break;
    }
}

void LireTauxLigneStatClasse(std::string& texte) {
    texte.clear();
    if (T_LignesStatClasse() && LigneCouranteStatClasse().PartDefinie) texte = PourcentageStatClasse(LigneCouranteStatClasse().Part);
}

void LireCelluleStatClasse(uint32_t n, std::string& texte) {
    texte.clear();
    TTableStockage* t = T_CellulesStatClasse();
    if (!t || !T_LignesStatClasse()) return;
    TPositionSauvee garde(t);
    if (!AllerALaCelluleStatClasse(LigneCouranteStatClasse().Cle, n)) return;
    const CelluleStatClasse& k = CelluleCouranteStatClasse();
    if (k.Montant > 0 || k.AvaitMontant) texte = PourcentageStatClasse(k.Montant);
    else if (k.Enseigne) texte = "-";
}

void LireTotalClasseStatClasse(uint32_t n, std::string& texte) {
    texte.clear();
    TTableStockage* t = T_CellulesStatClasse();
    if (!t) return;
    TPositionSauvee garde(t);
    if (AllerALaPremiereCelluleStatClasse(n) && CelluleCouranteStatClasse().PartClasseDefinie) texte = "100,0";
}

void LireTotalLigneStatClasse(uint32_t n, std::string& texte) {
    texte.clear();
    TTableStockage* t = T_LignesStatClasse();
    if (!t) return;
    TPositionSauvee garde(t);
    if (AllerALaLigneStatClasse(n) && LigneCouranteStatClasse().PartDefinie) texte = "100,0";
}

void StatClasseSauverPosition() {
    if (TTableStockage* t = T_LignesStatClasse()) pileStatClasse.push_back(StockageNumeroRecordCourant(t));
}

void StatClasseRestaurerPosition() {
    if (pileStatClasse.empty()) return;
    const uint32_t n = pileStatClasse.back();
    pileStatClasse.pop_back();
    if (TTableStockage* t = T_LignesStatClasse(); t && n) StockageAllerAuRecord(t, n);
}

void LireHintAbsenceStatClasse(int colonne, int ligne, std::string& texte) { LireHintStatClasse(false, colonne, ligne, texte); }
void LireHintRetardStatClasse(int colonne, int ligne, std::string& texte) { LireHintStatClasse(true, colonne, ligne, texte); }

bool MessagePasDeCoursStatClasse() {
    const ContexteStatClasseAbsRet& c = CtxStatClasse();
    const bool besoin = c.ChoixPourTaux >= kTauxParProfesseur ||
                        (c.Vue == kVueTauxClasseAbs && c.ChoixPourTaux == kTauxParJour && c.Comptabilisation == kComptageHeuresCours);
    return besoin && CompterCours() == 0;
}

} // namespace tvl
