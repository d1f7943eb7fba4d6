#include "imports/texte/ImportGroupesEleves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/RecherchesImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/FichierBasePourTables.h"
#include "tables/NumerosTables.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlGroupe.h"
#include "dialogs/FicheMAJClassePostImport.h"

namespace tvl {

namespace {

// source of the update screen: a text file
constexpr int kSourceTexteGroupesEleves = 1;

struct EnsembleGroupesEleves {
    LongSet Valeurs{};
    EnsembleGroupesEleves() { LongSetInitialiser(Valeurs); }
    ~EnsembleGroupesEleves() { LongSetLiberer(Valeurs); }
    EnsembleGroupesEleves(const EnsembleGroupesEleves&) = delete;
    EnsembleGroupesEleves& operator=(const EnsembleGroupesEleves&) = delete;
};

std::string NomGroupeEleves(uint32_t groupe) {
    const auto g = LireEnregistrement<Groupe>(groupe);
    return g ? g->Nom.Texte() : std::string();
}

std::string IdentiteLigneGroupesEleves(const LigneImport& l) {
    std::string t = l.Valeur(ColEleveNom) + " " + l.Valeur(ColElevePrenom);
    if (l.Donne(ColEleveNaissance)) t += " (" + l.Valeur(ColEleveNaissance) + ")";
    return t;
}

void DebutImportGroupesEleves(TVyxFichierImport&) {
    if (!EtatPasseImport().Apercu) CreerChangementsClasses();
}

void DebutLigneGroupesEleves(TVyxFichierImport&) { EtatPasseImport().Ligne = std::make_unique<LigneImport>(GenreLigneImport::Eleve); }

void FinLigneGroupesEleves(TVyxFichierImport& composant) {
    TEtatPasseImport& e = EtatPasseImport();
    // a real pass keeps the line: nothing is applied before every line is read
    if (!e.Apercu && e.Ligne) e.Lignes.push_back({e.NumeroLigne, composant.LigneSource(), std::move(e.Ligne)});
    e.Ligne.reset();
    TerminerLigneImport(composant);
}

// One line applied; the report says what became of it.
void AppliquerLigneGroupesEleves(const TLigneLueImport& lue, double date) {
    TEtatPasseImport& e = EtatPasseImport();
    const LigneImport& l = *lue.Valeurs;
    const std::string qui = IdentiteLigneGroupesEleves(l);
    auto ecarter = [&](const char* cle) { e.Bilan.Traiter(e.Source, lue.LigneSource, IssueLigneImport::Ecartee, qui, TraduireCle(cle)); };
    if (!l.Donne(ColEleveNom)) return ecarter("EcnImportTexteLigneSansNom");
    double naissance = 0;
    if (l.Donne(ColEleveNaissance)) {
        naissance = LireDateLigneImport(l.Valeur(ColEleveNaissance));
        // a date read month first ("9/14/2005") would match any pupil of that name
        if (naissance < 0 || naissance >= std::floor(Maintenant())) return ecarter("EcnImportTexteDateNaissanceIllisible");
    }
    const std::string nom = win::UpperCase1252(l.Valeur(ColEleveNom)), prenom = win::UpperCase1252(l.Valeur(ColElevePrenom));
    const bool atteint = ElevesTrouverParNomPrenomDate(l.Valeur(ColEleveNom), l.Valeur(ColElevePrenom), naissance);
    const Eleve& trouve = EleveCourant();
    if (!atteint || EleveEstHistorique() || win::UpperCase1252(trouve.Nom.Texte()) != nom ||
        win::UpperCase1252(trouve.Prenom.Texte()) != prenom || (naissance != 0 && trouve.DateNaissance != naissance))
        return ecarter("EcnImportTexteEleveInconnu");
    if (!e.AvecColonneGroupes || LireClasseEleveCourantALaDate(date + 1) == 0) {
        e.Bilan.ElevesInchanges.push_back(NumeroCourant(UniteEleves()));
        e.Bilan.Traiter(e.Source, lue.LigneSource, IssueLigneImport::Inchangee, qui,
                        e.AvecColonneGroupes ? TraduireCle("EcnImportTexteEleveSansClasse") : std::string());
        return;
    }
    std::string resume;
    const uint32_t eleve = NumeroCourant(UniteEleves());
    const bool change = SynchroniserGroupesEleve(l.Valeur(ColEleveGroupes), e.SeparateurGroupe, date, &resume);
    (change ? e.Bilan.ElevesMisAJour : e.Bilan.ElevesInchanges).push_back(eleve);
    e.Bilan.Traiter(e.Source, lue.LigneSource, change ? IssueLigneImport::MiseAJour : IssueLigneImport::Inchangee, qui, resume);
}

void FinImportGroupesEleves(TVyxFichierImport& composant) {
    TEtatPasseImport& e = EtatPasseImport();
    if (e.Apercu) return;
    if (composant.Erreur != ieTermine) {
        e.Abandonnee = true;
        e.RaisonAbandon = composant.Erreur == ieContenuRefuse ? composant.TexteRefus() : std::string();
        LibererChangementsClasses();
        return;
    }
    const CalendrierBase calendrier = FichierBaseTables.LireCalendrier();
    const double date = DateImportGroupesEleves(std::floor(Maintenant()), calendrier.PremierJour);
    const int32_t total = int32_t(e.Lignes.size());
    for (int32_t i = 0; i < total; ++i) {
        const TLigneLueImport& lue = e.Lignes[size_t(i)];
        e.NumeroLigne = lue.Numero;
        e.LigneSource = lue.LigneSource;
        if (e.AvantApplicationLigne) e.AvantApplicationLigne(lue.Numero);
        if (ArretFicheProgressionDemande()) {
            e.Abandonnee = true;
            LibererChangementsClasses();
            return;
        }
        AppliquerLigneGroupesEleves(lue, date);
        AvancerFicheProgression(nullptr, i + 1, total, false);
    }
    const bool propositions = NombreChangementsClasses() > 0;
    // memberships of pupils of the base are what this kind imports: the applied ones are its count
    if (propositions) e.Compteurs.NbGroupesEleve += ConfirmerChangementsImportTexte(kSourceTexteGroupesEleves, e.Bilan);
    LibererChangementsClasses();
    const TCompteursImport& c = e.Compteurs;
    e.MessageFin = {{c.NbGroupesEleve, 31, 32}, {c.NbEleves, 33, 34}, {c.NbGroupes, 29, 30}};
    e.AfficherMessageFin = !(propositions && c.NbGroupesEleve <= 0 && c.NbEleves <= 0 && c.NbGroupes <= 0);
    e.Bilan.GroupesCrees = c.NbGroupes;
}

bool GroupeCourantVersEnsemble(void* donnees) {
    LongSetAjouter(NumeroCourant(UniteGroupes()), *static_cast<LongSet*>(donnees));
    return false;
}

} // namespace

std::vector<std::string> DecouperGroupesEleves(const std::string& texte, char separateur) {
    std::vector<std::string> morceaux;
    std::string courant;
    for (const char c : texte + separateur) {
        if (c != separateur) {
            courant += c;
            continue;
        }
        if (courant.size() > 16) courant.resize(16);
        if (!courant.empty()) morceaux.push_back(courant);
        courant.clear();
    }
    return morceaux;
}

double DateImportGroupesEleves(double aujourdhui, double premierJour) {
    return aujourdhui < premierJour || aujourdhui > premierJour + 364 ? premierJour : aujourdhui;
}

double LireDateLigneImport(const std::string& texte) {
    if (texte.empty()) return 0;
    if (texte[0] < '0' || texte[0] > '3') return -1;
    const double d = TMethodesCalendrier::TexteEnDate(texte);
    return d <= 0 ? -1 : std::floor(d);
}

int32_t ConfirmerChangementsImportTexte(int source, TBilanImport& bilan) {
    // resolved first, so that the screen's refusals are told apart from the list's own
    std::vector<ChangementNonApplique> ecartes, refus;
    ResoudreChangementsClasses(ecartes);
    int32_t appliques = 0;
    if (ConfirmerChangementsClasses(false, source, true, &refus) == 1)
        appliques = std::max<int32_t>(0, int32_t(NombreChangementsClassesRetenus()) - int32_t(refus.size()));
    bilan.ChangementsAppliques += appliques;
    for (ChangementNonApplique& r : ecartes) bilan.ChangementsRefuses.push_back(std::move(r));
    for (ChangementNonApplique& r : refus) bilan.ChangementsRefuses.push_back(std::move(r));
    return appliques;
}

bool SynchroniserGroupesEleve(const std::string& groupes, char separateur, double date, std::string* resume) {
    const uint32_t eleve = NumeroCourant(UniteEleves());
    EnsembleGroupesEleves actuels, voulus, provisoires;
    EleveParcourirGroupes(GroupeCourantVersEnsemble, &actuels.Valeurs, false, date, date);
    for (const std::string& nom : DecouperGroupesEleves(groupes, separateur)) {
        uint32_t groupe = 0;
        TrouverOuCreerGroupe(nom, groupe);
        if (groupe) LongSetAjouter(groupe, voulus.Valeurs);
    }
    LongSetRetirerCommuns(voulus.Valeurs, actuels.Valeurs);
    if (voulus.Valeurs.Nombre == 0 && actuels.Valeurs.Nombre == 0) return false;
    if (resume) {
        resume->clear();
        for (uint32_t i = 1; i <= voulus.Valeurs.Nombre; ++i) *resume += (resume->empty() ? "+" : " +") + NomGroupeEleves(voulus.Valeurs[i]);
        for (uint32_t i = 1; i <= actuels.Valeurs.Nombre; ++i) *resume += (resume->empty() ? "-" : " -") + NomGroupeEleves(actuels.Valeurs[i]);
    }
    SurEleve(eleve, [&] { AjouterChangementsGroupesEleve(voulus.Valeurs, provisoires.Valeurs, actuels.Valeurs); });
    return true;
}

void EnregistrerImportGroupesEleves() {
    EnregistrerGestionnairesImport(kGenreImportGroupesEleves,
                                   {DebutImportGroupesEleves, DebutLigneGroupesEleves, FinLigneGroupesEleves, FinImportGroupesEleves, {}});
}

} // namespace tvl
