/*
 * Keeps a doubly linked list consistent while nodes are added, moved out and freed. Positions are
 * found by walking from premier, so lookups, and the removals that rely on them, cost time in
 * proportion to the length. Links are changed in ListeInserer and ListeRetirer, which also keep
 * premier and dernier at the two ends.
 */
#include "controls/ListesChainees.h"

namespace tvl {

ListeChainee* ListeCreer() { return new ListeChainee(); }

// Takes the pointer by reference so that the caller's copy becomes null; a second call then does
// nothing.
void ListeLiberer(ListeChainee*& liste) {
    if (!liste) return;
    for (NoeudListe* n = liste->premier; n;) {
        // The successor is read before the delete, since the node's links are gone afterwards.
        NoeudListe* s = n->suivant;
        delete n;
        n = s;
    }
    delete liste;
    liste = nullptr;
}

NoeudListe* NoeudCreer() { return new NoeudListe(); }

// The node is deleted even when it is not in the given list, so a node linked elsewhere must not
// be passed with the wrong list.
void NoeudLiberer(NoeudListe* noeud, ListeChainee* liste) {
    if (!noeud) return;
    ListeRetirer(noeud, liste);
    delete noeud;
}

bool ListeContient(const NoeudListe* noeud, const ListeChainee* liste) { return ListePosition(noeud, liste) > 0; }

bool ListeRetirer(NoeudListe* noeud, ListeChainee* liste) {
    // Membership is checked first because a node without neighbours would otherwise reset the ends
    // of a list it does not belong to.
    if (!noeud || !ListeContient(noeud, liste)) return false;
    if (noeud->precedent) noeud->precedent->suivant = noeud->suivant;
    else liste->premier = noeud->suivant;
    if (noeud->suivant) noeud->suivant->precedent = noeud->precedent;
    else liste->dernier = noeud->precedent;
    noeud->suivant = noeud->precedent = nullptr;
    return false;
}

// The node must not be linked already. With three nodes, position 2 puts it before the old second
// one, and position 4 finds no node and appends it.
void ListeInserer(NoeudListe* noeud, int position, ListeChainee* liste) {
    if (!noeud || !liste) return;
    NoeudListe* avant = position <= 1 ? liste->premier : ListeNoeud(position, liste);
    if (!liste->premier) {
        noeud->precedent = noeud->suivant = nullptr;
        liste->premier = liste->dernier = noeud;
        return;
    }
    if (!avant) {  // the list is shorter: last
        noeud->precedent = liste->dernier;
        noeud->suivant = nullptr;
        liste->dernier->suivant = noeud;
        liste->dernier = noeud;
        return;
    }
    noeud->suivant = avant;
    noeud->precedent = avant->precedent;
    if (avant->precedent) avant->precedent->suivant = noeud;
    else liste->premier = noeud;
    avant->precedent = noeud;
}

// The caller owns the node returned; null means the position does not exist.
NoeudListe* ListeExtraire(int position, ListeChainee* liste) {
    NoeudListe* n = ListeNoeud(position, liste);
    if (n) ListeRetirer(n, liste);
    return n;
}

int ListePosition(const NoeudListe* noeud, const ListeChainee* liste) {
    if (!noeud || !liste) return 0;
    int p = 1;
    for (const NoeudListe* n = liste->premier; n; n = n->suivant, ++p)
        if (n == noeud) return p;
    return 0;
}

NoeudListe* ListeNoeud(int position, const ListeChainee* liste) {
    if (!liste || position < 1) return nullptr;
    NoeudListe* n = liste->premier;
    for (int p = 1; n && p < position; ++p) n = n->suivant;
    return n;
}

int ListeCompter(const ListeChainee* liste) {
    int c = 0;
    for (const NoeudListe* n = liste ? liste->premier : nullptr; n; n = n->suivant) ++c;
    return c;
}

} // namespace tvl
