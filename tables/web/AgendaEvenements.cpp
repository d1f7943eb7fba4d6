/*
 * Turns the stored events into values for a month grid and writes one event back after a fresh
 * check. Each event gets one line number that it keeps on every day it spans, taken in start
 * order, so moving one event can change the lines of those after it. A save therefore runs the
 * allocation twice, as the grid stands and as it would become, and refuses when the event finds no
 * line or another loses its own. Search, check and write share one table bracket, and the setters
 * act on the event under the cursor, which has to be positioned first.
 */
#include "tables/web/AgendaEvenements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/web/SelectionInternet.h"
#include "tables/web/TvlEvenements.h"
#include "tables/web/TvlRelationsInternet.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexDateDebutAgenda = 3;

// Day number without the time of day: 45000.75 gives 45000. The floor matters below zero, where a
// plain cast would turn -0.5 into day 0 instead of -1.
int64_t JourAgenda(double date) { return int64_t(std::floor(date)); }

LigneEvenementAgenda LigneDeEvenementAgenda(const Evenement& e, uint32_t numero) {
    LigneEvenementAgenda l;
    l.Numero = numero;
    l.Ident = e.Ident;
    l.Titre = e.Titre.Texte();
    l.DateDebut = e.DateDebut;
    l.DateFin = e.DateFin;
    l.HeureDebut = e.HeureDebut;
    l.HeureFin = e.HeureFin;
    l.SansHoraire = e.SansHoraire != 0;
    l.Couleur = e.Couleur;
    l.Commentaire = e.Commentaire.Texte();
    l.Publie = e.Publie != 0;
    return l;
}

uint32_t MasqueLignesAgenda(int lignesParJour) {
    return lignesParJour >= 32 ? 0xFFFFFFFFu : (1u << lignesParJour) - 1;
}

// The start-date order of the grid: a new event (number 0) after the others of its day.
bool AvantDansAgenda(const PlageEvenementAgenda& a, const PlageEvenementAgenda& b) {
    // Number 0 stands for an event not yet recorded and is ranked as the largest number, the place
    // a freshly appended record would take. Recorded events keep the same order as in
    // EvenementsAgendaParDateDebut, so allocations made before and after a change can be compared.
    const uint32_t na = a.Numero ? a.Numero : std::numeric_limits<uint32_t>::max();
    const uint32_t nb = b.Numero ? b.Numero : std::numeric_limits<uint32_t>::max();
    if (a.Debut != b.Debut) return a.Debut < b.Debut;
    return na < nb;
}

// The event the dialog opened, made current: by its number while that still holds its ident, else by
// the ident alone (a creation elsewhere may have taken the number). Its number now, 0 when gone.
uint32_t RetrouverEvenementAgenda(uint32_t numero, uint32_t ident) {
    // Success leaves the cursor on the event, which the setters and the deletion rely on; callers
    // save the position beforehand. If record 12 now holds ident 90 while ident 40 is wanted, the
    // first test fails and the search by ident gives the record where 40 is now.
    TUniteTable& u = UniteEvenements();
    if (!u.Table() || numero == 0) return 0;
    if (StockageAllerAuRecord(u.Table(), numero) && EvenementCourant().Ident == ident) return numero;
    return u.TrouverParIdent(ident) ? StockageNumeroRecordCourant(u.Table()) : 0;
}

} // namespace

std::vector<LigneEvenementAgenda> EvenementsAgendaParDateDebut() {
    std::vector<LigneEvenementAgenda> lignes;
    TUniteTable& u = UniteEvenements();
    if (!u.Table()) return lignes;
    u.Parcourir(kIndexDateDebutAgenda, [&] {
        lignes.push_back(LigneDeEvenementAgenda(EvenementCourant(), StockageNumeroRecordCourant(u.Table())));
        return false;
    });
    // Equal start dates are settled by record number, because the line allocation depends on the
    // order: without a fixed rule for ties, two events of the same day could swap lines from one
    // reading to the next.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneEvenementAgenda& a, const LigneEvenementAgenda& b) {
        if (a.DateDebut != b.DateDebut) return a.DateDebut < b.DateDebut;
        return a.Numero < b.Numero;
    });
    return lignes;
}

std::optional<LigneEvenementAgenda> LireEvenementAgenda(uint32_t numero) {
    if (numero == 0 || !UniteEvenements().Table()) return std::nullopt;
    const std::optional<Evenement> e = LireEnregistrement<Evenement>(numero);
    if (!e) return std::nullopt;
    return LigneDeEvenementAgenda(*e, numero);
}

PublicEvenementAgenda PublicDeEvenementAgenda(uint32_t numero) {
    PublicEvenementAgenda p;
    TTableStockage* t = UniteEvenements().Table();
    if (!t || numero == 0) return p;
    // The three counts are taken on the current event, so the cursor has to move to it; this
    // object puts it back on every way out.
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, numero)) return p;
    p.Classes = EvenementNombreClasses();
    p.Groupes = EvenementNombreGroupes();
    p.Professeurs = EvenementNombreProfesseurs();
    return p;
}

std::vector<int> LignesEvenementsAgenda(const std::vector<PlageEvenementAgenda>& plages, int lignesParJour) {
    std::vector<int> lignes(plages.size(), 0);
    std::map<int64_t, uint32_t> prises;
    for (size_t i = 0; i < plages.size(); ++i) {
        const int64_t premier = JourAgenda(plages[i].Debut), dernier = JourAgenda(plages[i].Fin);
        if (dernier < premier) continue;
        for (int ligne = 1; ligne <= lignesParJour && lignes[i] == 0; ++ligne) {
            const uint32_t bit = 1u << (ligne - 1);
            bool libre = true;
            for (int64_t j = premier; j <= dernier && libre; ++j) libre = !(prises[j] & bit);
            if (!libre) continue;
            // Marked only once the line is known to be free on the whole span. An event that finds
            // no line marks nothing, and later, shorter events can still use the gaps.
            for (int64_t j = premier; j <= dernier; ++j) prises[j] |= bit;
            lignes[i] = ligne;
        }
    }
    return lignes;
}

PlacementEvenementAgenda PlacerEvenementAgenda(const std::vector<PlageEvenementAgenda>& plages, uint32_t numero, double debut,
                                               double fin, int lignesParJour) {
    PlacementEvenementAgenda r;
    const int64_t premier = JourAgenda(debut), dernier = JourAgenda(fin);
    if (dernier < premier) {
        r.Possible = false;
        r.JourBloquant = double(premier);
        return r;
    }
    // The lines as drawn now, computed with the event still at its old span; it is taken out only
    // afterwards, so that the others' lines match what the user sees.
    const std::vector<int> avant = LignesEvenementsAgenda(plages, lignesParJour);
    std::vector<PlageEvenementAgenda> nouvelles;
    std::vector<int> lignesAvant;
    for (size_t i = 0; i < plages.size(); ++i)
        if (numero == 0 || plages[i].Numero != numero) {
            nouvelles.push_back(plages[i]);
            lignesAvant.push_back(avant[i]);
        }
    // The candidate goes last, and the loops below recognise it by that position. Its 0 in
    // lignesAvant keeps the two vectors parallel.
    nouvelles.push_back({numero, debut, fin});
    lignesAvant.push_back(0);
    // Indexes are sorted rather than the spans, so that apres[k] can be traced back to
    // nouvelles[ordre[k]] and to its former line.
    std::vector<size_t> ordre(nouvelles.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return AvantDansAgenda(nouvelles[a], nouvelles[b]); });
    std::vector<PlageEvenementAgenda> triees;
    for (size_t i : ordre) triees.push_back(nouvelles[i]);
    const std::vector<int> apres = LignesEvenementsAgenda(triees, lignesParJour);

    // what the others hold on each day of the span as the grid draws them now
    const uint32_t toutes = MasqueLignesAgenda(lignesParJour);
    std::map<int64_t, uint32_t> prises;
    for (size_t i = 0; i + 1 < nouvelles.size(); ++i) {
        if (lignesAvant[i] == 0) continue;
        for (int64_t j = std::max(premier, JourAgenda(nouvelles[i].Debut)); j <= std::min(dernier, JourAgenda(nouvelles[i].Fin)); ++j)
            prises[j] |= 1u << (lignesAvant[i] - 1);
    }
    bool propre = false;
    int64_t deloge = std::numeric_limits<int64_t>::max();
    for (size_t k = 0; k < ordre.size(); ++k) {
        const size_t i = ordre[k];
        if (i + 1 == nouvelles.size()) {
            propre = apres[k] != 0;
        } else if (lignesAvant[i] != 0 && apres[k] == 0) {
            // Only an event that had a line can be pushed off; one already without a line does not
            // count against the change. Its start is brought up to the first day of the span when
            // it began earlier.
            deloge = std::min(deloge, std::max(premier, JourAgenda(nouvelles[i].Debut)));
        }
    }
    if (propre && deloge == std::numeric_limits<int64_t>::max()) return r;
    r.Possible = false;
    for (int64_t j = premier; j <= dernier; ++j)
        if ((prises[j] & toutes) == toutes) {
            r.JourBloquant = double(j);
            r.Pleine = true;
            return r;
        }
    uint32_t libres = toutes;
    for (int64_t j = premier; j <= dernier; ++j) {
        libres &= ~prises[j];
        if (libres == 0) {
            r.JourBloquant = double(j);
            return r;
        }
    }
    r.JourBloquant = double(deloge == std::numeric_limits<int64_t>::max() ? premier : deloge);
    return r;
}

ResultatEvenementAgenda EnregistrerEvenementAgenda(uint32_t numero, uint32_t ident, const SaisieEvenementAgenda& s) {
    ResultatEvenementAgenda r;
    TUniteTable& u = UniteEvenements();
    if (!u.Table()) {
        TableSelectionInternetAppliquer(0);
        return r;
    }
    // Declared before the bracket, hence destroyed after it: the cursor goes back once the bracket
    // is closed.
    TPositionSauvee position(u.Table());
    TCrochetTable crochet;
    // The number is replaced by the one found now, and everything below uses that one, not the
    // number the dialog was opened with.
    if (numero != 0 && (numero = RetrouverEvenementAgenda(numero, ident)) == 0) {
        TableSelectionInternetAppliquer(0);
        r.Etat = EcritureEvenementAgenda::Disparu;
        return r;
    }
    // the events as they stand now, the other stations' included
    std::vector<PlageEvenementAgenda> plages;
    for (const LigneEvenementAgenda& l : EvenementsAgendaParDateDebut()) plages.push_back({l.Numero, l.DateDebut, l.DateFin});
    r.Placement = PlacerEvenementAgenda(plages, numero, s.DateDebut, s.DateFin, kLignesParJourAgenda);
    if (!r.Placement.Possible) {
        TableSelectionInternetAppliquer(0);
        r.Etat = EcritureEvenementAgenda::Refusee;
        return r;
    }
    bool ecrit = true;
    if (numero == 0) {
        ecrit = CreerEvenement(s.Titre, s.SansHoraire, s.Couleur, s.DateDebut, s.DateFin, s.HeureDebut, s.HeureFin, s.Commentaire, s.Publie);
        if (ecrit) numero = StockageNumeroRecordCourant(u.Table());
    } else {
        // The setters take no record number, so the cursor must be on the event again before they
        // run. The copy that follows keeps the comparisons on the values held before the first
        // setter.
        RetrouverEvenementAgenda(numero, ident);
        const Evenement e = EvenementCourant();
        // each field left alone when it is unchanged, so that another station's change of it stays
        if (e.Titre.Texte() != s.Titre) ecrit = ModifierTitreEvenement(s.Titre) && ecrit;
        // The setter stands to the left of && so that it runs even after an earlier failure; the
        // other way round, one refused field would skip all the following ones.
        if (e.DateDebut != s.DateDebut) ecrit = ModifierDateDebutEvenement(s.DateDebut) && ecrit;
        if (e.DateFin != s.DateFin) ecrit = ModifierDateFinEvenement(s.DateFin) && ecrit;
        if (e.HeureDebut != s.HeureDebut) ecrit = ModifierHeureDebutEvenement(s.HeureDebut) && ecrit;
        if (e.HeureFin != s.HeureFin) ecrit = ModifierHeureFinEvenement(s.HeureFin) && ecrit;
        if ((e.SansHoraire != 0) != s.SansHoraire) ecrit = ModifierSansHoraireEvenement(s.SansHoraire) && ecrit;
        if (e.Couleur != s.Couleur) ecrit = ModifierCouleurEvenement(s.Couleur) && ecrit;
        if (e.Commentaire.Texte() != s.Commentaire) ecrit = ModifierCommentaireEvenement(s.Commentaire) && ecrit;
        if ((e.Publie != 0) != s.Publie) ecrit = ModifierPublieEvenement(s.Publie) && ecrit;
    }
    // Only a failed creation still has number 0 here; the result keeps its initial state,
    // Impossible.
    if (numero == 0) {
        TableSelectionInternetAppliquer(0);
        return r;
    }
    TableSelectionInternetAppliquer(numero);
    r.Numero = numero;
    r.Etat = ecrit ? EcritureEvenementAgenda::Faite : EcritureEvenementAgenda::Impossible;
    return r;
}

bool SupprimerEvenementAgenda(uint32_t numero, uint32_t ident) {
    TUniteTable& u = UniteEvenements();
    if (!u.Table() || numero == 0) return false;
    TPositionSauvee position(u.Table());
    TCrochetTable crochet;
    if (RetrouverEvenementAgenda(numero, ident) == 0) return false;
    SupprimerEvenement();
    // Success is judged by searching again, by number and then by ident, so a deletion that did
    // not take place gives false.
    return RetrouverEvenementAgenda(numero, ident) == 0;
}

} // namespace tvl
