/*
 * Builds the printout as one growing vector of rows, each made by Ligne and filled cell by cell,
 * so the place on the current page is the row count modulo parPage_. A pupil goes from
 * AjouterEleve to FicheComplete or Demandes, which write a heading with Entete and then tables
 * with Bloc and Voeu. The list of orientations asks TenirListe or TenirEtablissements before it
 * adds rows, and these close the page and repeat the heading when needed. A reference to a row is
 * good only until the next row is added, since the vector may move.
 */
#include "guidance/impressions/LignesImpSaisieOrientation.h"

#include <algorithm>
#include <optional>

#include "objectdb/Traduction.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/ImpressionOrientation.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlZone.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

namespace {

using G = GenreLigneImpOrientation;

// Callers pass only the end of the key: "Classe" looks up
// EcnImpOrientationSaisieOrientationClasse.
std::string CleImpSaisieOrientation(const char* suffixe) {
    return TraduireCle(std::string("EcnImpOrientationSaisieOrientation") + suffixe);
}

// Each carriage return or line feed becomes one space, so a CR LF pair leaves two and the length
// does not change.
std::string SansSautsImpSaisieOrientation(std::string t) {
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

// k must be from 1 to 10, as cells are stored at index k - 1 and the index is not checked.
void EcrireImpSaisieOrientation(LigneImpSaisieOrientation& l, int k, const std::string& texte) {
    l.Cellules[size_t(k - 1)].Affecter(texte);
}

} // namespace

// At least one row per page, because every page test takes a remainder by parPage_ and zero would
// divide by zero.
ConstructeurImpSaisieOrientation::ConstructeurImpSaisieOrientation(const OptionsImpSaisieOrientation& options,
                                                                   uint32_t lignesParPage)
    : options_(options), parPage_(std::max<uint32_t>(lignesParPage, 1)) {}

// The new row is reset to zeros and empty cells, then numbered from 1 by its place in the vector.
// Finish with the returned reference before calling Ligne or Vide again.
LigneImpSaisieOrientation& ConstructeurImpSaisieOrientation::Ligne(GenreLigneImpOrientation genre) {
    LigneImpSaisieOrientation& l = lignes_.emplace_back();
    l = LigneImpSaisieOrientation{};
    l.Numero = uint32_t(lignes_.size());
    l.Genre = genre;
    return l;
}

// Adds nothing when the last page is exactly full or no row exists yet: with 50 rows a page, 120
// rows grow to 150 and 150 stay 150.
void ConstructeurImpSaisieOrientation::CompleterPage() {
    while (lignes_.size() % parPage_ != 0) Vide();
}

void ConstructeurImpSaisieOrientation::AjouterEleve(const EleveImpOrientation& e) {
    if (!e.Existe) return;
    if (options_.Mode == 0) FicheComplete(e);
    if (options_.Mode == 1) {
        if (options_.PremiereDemande) Demandes(e, 1);
        if (options_.DeuxiemeDemande) Demandes(e, 2);
    }
    CompleterPage();
}

// demande is 0 for the complete sheet, which skips the request title, and 1 or 2 for a request
// form. The heading takes 4 rows without that title and 6 with it.
void ConstructeurImpSaisieOrientation::Entete(const EleveImpOrientation& e, int demande) {
    EcrireImpSaisieOrientation(Ligne(G::TitreImpression), 1, CleImpSaisieOrientation("OrientationDe") + " " + e.Nom + " " + e.Prenom);
    Vide();
    if (demande > 0) {
        const char* cle = e.GenrePeriodes == 1   ? (demande == 1 ? "Demande1FamilleTrim" : "Demande2FamilleTrim")
                          : e.GenrePeriodes == 2 ? (demande == 1 ? "Demande1FamilleSem" : "Demande2FamilleSem")
                                                 : "DemandeFamille";
        EcrireImpSaisieOrientation(Ligne(G::TitreDemande), 1, CleImpSaisieOrientation(cle));
        Vide();
    }
    LigneImpSaisieOrientation& g = Ligne(G::GeneraliteEleve);
    EcrireImpSaisieOrientation(g, 1, CleImpSaisieOrientation("Classe") + " " + e.NomClasse);
    EcrireImpSaisieOrientation(g, 5, CleImpSaisieOrientation("Formation") + " " + e.Formation);
    EcrireImpSaisieOrientation(g, 8, CleImpSaisieOrientation("Options") + " " + e.Options);
    Vide();
}

// Prints one entry: a row of labels and values, then comment, answer or establishment rows
// according to genre. The labels are written even if the pupil has no such entry, so the form
// keeps its shape with empty values.
void ConstructeurImpSaisieOrientation::Voeu(const EleveImpOrientation& e, uint32_t voeu, uint8_t genre) {
    const ImageOrientationEleve image = LireImageOrientationEleve(e.Eleve);
    const EntreeOrientationLue* entree = image.Entree(genre, voeu);
    const OrientationEleve o = entree ? entree->Entree : OrientationEleve{};
    const bool famille = genre == kGenreDemandeEtape1 || genre == kGenreDemandeEtape2;
    LigneImpSaisieOrientation& r = Ligne(G::Recap);
    if (famille)
        EcrireImpSaisieOrientation(r, 2, std::to_string(voeu));
    else
        r.Marque = 1;
    EcrireImpSaisieOrientation(r, 3, CleImpSaisieOrientation("Orientat"));
    EcrireImpSaisieOrientation(r, 6, CleImpSaisieOrientation("Specialite"));
    EcrireImpSaisieOrientation(r, 9, CleImpSaisieOrientation("Options"));
    if (entree) {
        std::string code;
        if (o.Orientation) OrientationCodeDe(o.Orientation, code);
        EcrireImpSaisieOrientation(r, 4, code);
        if (const std::optional<Specialite> s = LireEnregistrement<Specialite>(o.Specialite))
            EcrireImpSaisieOrientation(r, 7, s->Libelle.Texte());
        EcrireImpSaisieOrientation(r, 10, TexteOptionImpOrientation(o.Option));
    }
    // The council's opinion has a comment row in both modes, a family wish only on the complete
    // sheet. A family wish therefore takes 3 rows there and 2 in the recap of a request form.
    const bool commentaire = genre == kGenreAvisConseil || (options_.Mode == 0 && famille);
    if (commentaire) {
        LigneImpSaisieOrientation& c = Ligne(G::Recap);
        if (genre == kGenreAvisConseil) c.Marque = 1;
        EcrireImpSaisieOrientation(c, 3, CleImpSaisieOrientation("Commentaire"));
        if (entree) EcrireImpSaisieOrientation(c, 4, SansSautsImpSaisieOrientation(entree->Commentaire));
    }
    if (famille) {
        LigneImpSaisieOrientation& a = Ligne(G::Recap);
        EcrireImpSaisieOrientation(a, 3, CleImpSaisieOrientation("Reponse"));
        std::string avis;
        if (entree) TexteAvisOrientationCourt(o.Avis, avis);
        EcrireImpSaisieOrientation(a, 4, avis);
    }
    // This comparison relies on the order of the genre constants: the decision and the genres
    // numbered after it get an establishment and a zone.
    if (genre >= kGenreDecisionConseil) {
        LigneImpSaisieOrientation& t = Ligne(G::Recap);
        t.Marque = 1;
        EcrireImpSaisieOrientation(t, 3, CleImpSaisieOrientation("Etablissement"));
        if (const std::optional<EtablissementAccueil> ea = LireEnregistrement<EtablissementAccueil>(o.EtablissementAccueil))
            EcrireImpSaisieOrientation(t, 4, ea->Nom.Texte());
        EcrireImpSaisieOrientation(t, 6, CleImpSaisieOrientation("Zone") + std::string(8, ' '));
        if (const std::optional<Zone> z = LireEnregistrement<Zone>(o.Zone)) EcrireImpSaisieOrientation(t, 7, z->Libelle.Texte());
    }
}

// One framed table: the wishes of genreVoeux, numbered from 1, then the single reply, stored under
// genreReponse as wish 1. Blank rows inside the frame are LigneVideCadre, not Vide, and
// LigneVideFinTableau closes it.
void ConstructeurImpSaisieOrientation::Bloc(const EleveImpOrientation& e, uint8_t genreVoeux, uint8_t genreReponse,
                                            const std::string& titre, const char* cleReponse) {
    EcrireImpSaisieOrientation(Ligne(G::TitreRecapitulatif), 3, titre);
    Ligne(G::LigneVideCadre);
    EcrireImpSaisieOrientation(Ligne(G::DemandeEtAvisFamille), 2, CleImpSaisieOrientation("DemandeFamille"));
    Ligne(G::LigneVideCadre);
    for (uint32_t v = 1; v <= kVoeuxParEtape; ++v) {
        Voeu(e, v, genreVoeux);
        Ligne(G::LigneVideCadre);
    }
    EcrireImpSaisieOrientation(Ligne(G::DemandeEtAvisFamille), 2, CleImpSaisieOrientation(cleReponse));
    Ligne(G::LigneVideCadre);
    Voeu(e, 1, genreReponse);
    Ligne(G::LigneVideFinTableau);
    Vide();
}

void ConstructeurImpSaisieOrientation::FicheComplete(const EleveImpOrientation& e) {
    Entete(e, 0);
    const bool periodes = e.GenrePeriodes == 1 || e.GenrePeriodes == 2;
    if (periodes)
        Bloc(e, kGenreDemandeEtape1, kGenreAvisConseil, CleImpSaisieOrientation(e.GenrePeriodes == 1 ? "Trim2" : "Sem1"), "Avis");
    // Without terms or semesters the title is empty, but Bloc still prints its title row.
    const std::string titre2 = e.GenrePeriodes == 1   ? CleImpSaisieOrientation("Trim3")
                               : e.GenrePeriodes == 2 ? CleImpSaisieOrientation("Sem2")
                                                      : std::string();
    Bloc(e, kGenreDemandeEtape2, kGenreDecisionConseil, titre2, "Decision");
    LigneImpSaisieOrientation& appel = Ligne(G::TitreAppel);
    EcrireImpSaisieOrientation(appel, 3, CleImpSaisieOrientation("Appel"));
    appel.Marque = e.Appel ? 1 : 0;
    Ligne(G::LigneVideCadre);
    EcrireImpSaisieOrientation(Ligne(G::DemandeEtAvisFamille), 2, CleImpSaisieOrientation("DecisionDefinitive"));
    Ligne(G::LigneVideCadre);
    Voeu(e, 1, kGenreDecisionDefinitive);
    Ligne(G::LigneVideFinTableau);
    Vide();
    EcrireImpSaisieOrientation(Ligne(G::TitreRecapitulatif), 3, CleImpSaisieOrientation("OrientationEffective"));
    Ligne(G::LigneVideCadre);
    Voeu(e, 1, kGenreOrientationEffective);
    Ligne(G::LigneVideFinTableau);
    Vide();
    if (options_.Signataire && !options_.TexteSignataire.empty())
        EcrireImpSaisieOrientation(Ligne(G::Signature), 9, options_.TexteSignataire);
}

// Each of the four requests takes 11 rows: its title and a blank, four labels each with a blank,
// and a closing blank. That is 44 rows in all.
void ConstructeurImpSaisieOrientation::DemandesVierges() {
    static const char* const kDemandes[] = {"Premdemande", "Deuxdemande", "Troidemande", "Quatdemande"};
    for (const char* d : kDemandes) {
        EcrireImpSaisieOrientation(Ligne(G::Demande), 1, CleImpSaisieOrientation(d));
        Vide();
        for (const char* l : {"Orientat", "Specialite", "Options", "Commentaire"}) {
            EcrireImpSaisieOrientation(Ligne(G::LigneDemande), 3, CleImpSaisieOrientation(l));
            Vide();
        }
        Vide();
    }
}

void ConstructeurImpSaisieOrientation::Demandes(const EleveImpOrientation& e, int etape) {
    const bool periodes = e.GenrePeriodes == 1 || e.GenrePeriodes == 2;
    // A year-long class has no first step: nothing at all for it.
    if (etape == 1 && !periodes) return;
    Entete(e, etape);
    if (etape == 2 && periodes)
        Bloc(e, kGenreDemandeEtape1, kGenreAvisConseil,
             CleImpSaisieOrientation(e.GenrePeriodes == 1 ? "RecapTrim2" : "RecapSem1"), "Avis");
    DemandesVierges();
    Vide();
    EcrireImpSaisieOrientation(Ligne(G::Signature), 9, CleImpSaisieOrientation("Signature"));
    // The list must begin on its own page because AjouterListeOrientations writes its heading at
    // once, without a page test.
    if (options_.ListeIntercalee) {
        CompleterPage();
        AjouterListeOrientations(e.Niveau);
    }
}

// ---- the list of orientations ---------------------------------------------------------------------

void ConstructeurImpSaisieOrientation::TitreListe() {
    // Takes 4 rows, the figure AjouterListeOrientations subtracts from the page height; change
    // both together. The level's name comes from libelleNiveau_, so a continued page can repeat
    // it.
    EcrireImpSaisieOrientation(Ligne(G::TitreDemande), 1, CleImpSaisieOrientation("Listeorientation") + " " + libelleNiveau_);
    Vide();
    Vide();
    LigneImpSaisieOrientation& t = Ligne(G::TitreColonne);
    EcrireImpSaisieOrientation(t, 1, CleImpSaisieOrientation("Orientats"));
    EcrireImpSaisieOrientation(t, 4, CleImpSaisieOrientation("Specialites"));
    EcrireImpSaisieOrientation(t, 8, CleImpSaisieOrientation("OptionsBis"));
    EcrireImpSaisieOrientation(t, 9, CleImpSaisieOrientation("EtablissmentsAccueil"));
}

// n rows fit if they end at the last row of the page: with 50 rows and 48 used, 2 stay and 3 go to
// a new page. A remainder of 0 means the page is full or not begun, so a heading is due there too.
bool ConstructeurImpSaisieOrientation::TenirListe(uint32_t n) {
    const uint32_t u = uint32_t(lignes_.size()) % parPage_;
    if (u != 0 && u + n <= parPage_) return false;
    CompleterPage();
    TitreListe();
    return true;
}

void ConstructeurImpSaisieOrientation::TitreEtablissements(bool suite) {
    std::string titre = CleImpSaisieOrientation("ListeorientationListeEtablissement");
    if (suite) titre += " " + CleImpSaisieOrientation("Suite");
    EcrireImpSaisieOrientation(Ligne(G::TitreListeEtablissement), 1, titre);
    Vide();
    LigneImpSaisieOrientation& t = Ligne(G::TitreColonneEtablissement);
    EcrireImpSaisieOrientation(t, 1, CleImpSaisieOrientation("Code"));
    EcrireImpSaisieOrientation(t, 3, CleImpSaisieOrientation("Nom"));
    EcrireImpSaisieOrientation(t, 6, CleImpSaisieOrientation("VilleDept"));
    EcrireImpSaisieOrientation(t, 8, CleImpSaisieOrientation("LangueVivante"));
}

bool ConstructeurImpSaisieOrientation::TenirEtablissements() {
    // u is a remainder and so stays below parPage_: a new page starts only when u is 0, that is
    // once the page is exactly full.
    const uint32_t u = uint32_t(lignes_.size()) % parPage_;
    if (u != 0 && u + 1 <= parPage_) return false;
    CompleterPage();
    TitreEtablissements(true);
    return true;
}

void ConstructeurImpSaisieOrientation::AjouterListeOrientations(uint32_t niveau) {
    const std::optional<Niveau> n = LireEnregistrement<Niveau>(niveau);
    // Must be set before TitreListe. An unreadable level gives an empty name, and the list is
    // still built from niveau.
    libelleNiveau_ = n ? n->Nom.Texte() : std::string();
    TitreListe();
    // The establishments met, by identifier, each once.
    std::set<std::pair<uint32_t, uint32_t>> etablissements;
    const std::vector<OrientationListeImpOrientation> orientations = ListeOrientationsImpOrientation(niveau);
    bool premiere = true;
    for (const OrientationListeImpOrientation& o : orientations) {
        // compte estimates the rows the orientation needs after its first: one per further
        // speciality, one per further option and one per seven establishments of an option. Two
        // specialities, one with 3 options of few establishments and one with a single option of
        // 15, give 1 + 2 + 2 = 5.
        uint32_t compte = 0;
        for (size_t s = 0; s < o.Specialites.size(); ++s) {
            if (s > 0) ++compte;
            for (size_t k = 0; k < o.Specialites[s].Options.size(); ++k) {
                if (k > 0) ++compte;
                compte += uint32_t(o.Specialites[s].Options[k].Etablissements.size() / 7);
            }
        }
        // An orientation that fits under a heading is kept whole by asking for all its rows,
        // compte + 1; a longer one asks for one row and is split on the way. parPage_ > 4 keeps
        // the unsigned subtraction from wrapping. The first orientation skips the test, as its
        // heading was just written.
        if (!premiere) TenirListe(parPage_ > 4 && compte < parPage_ - 4 ? compte + 1 : 1);
        premiere = false;
        uint32_t eo = 0, es = 0, eop = 0;
        const auto poser = [](LigneImpSaisieOrientation& l, uint32_t a, uint32_t b, uint32_t c) {
            l.EtendueOrientation = a;
            l.EtendueSpecialite = b;
            l.EtendueOption = c;
        };
        poser(Ligne(G::ListeOrientation), 0, 0, 0);
        EcrireImpSaisieOrientation(lignes_.back(), 1, o.Libelle);
        // A row more of the orientation: `quoi` 0 a new speciality, 1 a new option, 2 more codes.
        const auto rangee = [&](int quoi) -> LigneImpSaisieOrientation& {
            // Copied, not referenced: TenirListe can add blank and heading rows, after which
            // back() is no longer the row to repeat.
            const LigneImpSaisieOrientation avant = lignes_.back();
            if (TenirListe(1)) {
                // On a new page nothing above may be covered, so all spans restart at 0 and the
                // repeated texts open the page.
                eo = es = eop = 0;
            } else {
                // Every further row lengthens the orientation's span, but a span returns to 0 when
                // its own item changes: a second option under the first speciality gives 1, 1, 0.
                ++eo;
                es = quoi == 0 ? 0 : es + 1;
                eop = quoi == 2 ? eop + 1 : 0;
            }
            LigneImpSaisieOrientation& l = Ligne(G::ListeOrientation);
            poser(l, eo, es, eop);
            EcrireImpSaisieOrientation(l, 1, avant.Cellule(1));
            if (quoi >= 1) EcrireImpSaisieOrientation(l, 4, avant.Cellule(4));
            if (quoi == 2) EcrireImpSaisieOrientation(l, 8, avant.Cellule(8));
            return l;
        };
        for (size_t s = 0; s < o.Specialites.size(); ++s) {
            const SpecialiteListeImpOrientation& sp = o.Specialites[s];
            EcrireImpSaisieOrientation(s == 0 ? lignes_.back() : rangee(0), 4, sp.Libelle);
            for (size_t k = 0; k < sp.Options.size(); ++k) {
                const OptionListeImpOrientation& op = sp.Options[k];
                EcrireImpSaisieOrientation(k == 0 ? lignes_.back() : rangee(1), 8, op.Texte);
                std::string tous;
                for (const uint32_t etab : op.Etablissements) {
                    const EtablissementImpOrientation ea = LireEtablissementImpOrientation(etab);
                    const std::string code = std::to_string(ea.Ident);
                    etablissements.insert({ea.Ident, etab});
                    tous += (tous.empty() ? "" : ", ") + code;
                    const std::string cellule = lignes_.back().Cellule(9);
                    // A cell takes codes until it has 30 characters: with four-digit identifiers
                    // the fifth brings it to 28 and the sixth to 34, so the seventh opens a row.
                    if (cellule.size() >= 30)
                        EcrireImpSaisieOrientation(rangee(2), 9, code);
                    else
                        EcrireImpSaisieOrientation(lignes_.back(), 9, cellule.empty() ? code : cellule + ", " + code);
                }
                // The option's last row covers those above it, so its cell receives the complete
                // list of codes in place of its own part.
                if (!op.Etablissements.empty()) EcrireImpSaisieOrientation(lignes_.back(), 9, tous);
            }
        }
    }
    Vide();
    Vide();
    TitreEtablissements(false);
    // The set is sorted by identifier, so the rows come out in that order.
    for (const auto& [ident, etab] : etablissements) {
        const EtablissementImpOrientation ea = LireEtablissementImpOrientation(etab);
        TenirEtablissements();
        LigneImpSaisieOrientation& l = Ligne(G::ListeEtablissement);
        EcrireImpSaisieOrientation(l, 1, std::to_string(ea.Ident));
        EcrireImpSaisieOrientation(l, 3, ea.Nom);
        EcrireImpSaisieOrientation(l, 6, ea.Ville + " (" + ea.Departement + ")");
        EcrireImpSaisieOrientation(l, 8, ea.Langues);
    }
}

} // namespace tvl
