/* The intrusive doubly linked list that libfyaml's sources build their typed
   lists on, the project's own: scripts/target-deps.sh puts it in place of the
   library's header of this name before the library is compiled. Same terms as
   the rest of tavrin (packaging/copyright).

   A list is a ring of links through one head that belongs to no entry: an
   empty list is a head linked to itself. An entry embeds a link, and the
   entry is found back from its link by the link's offset in the entry's
   type. Nothing here allocates or frees. */
#ifndef TAVRIN_FYAML_LIST_H
#define TAVRIN_FYAML_LIST_H

#include <stddef.h>

struct list_head {
  struct list_head* next;
  struct list_head* prev;
};

/* The object of type `type` whose member `member` lies at `ptr`. */
#define container_of(ptr, type, member) \
  ((type*)(void*)((char*)(ptr)-offsetof(type, member)))

/* The entry whose link is `link`; the first and the last entry of a list
   that is not empty. */
#define list_entry(link, type, member) container_of(link, type, member)
#define list_first_entry(head, type, member) \
  list_entry((head)->next, type, member)
#define list_last_entry(head, type, member) \
  list_entry((head)->prev, type, member)

/* An empty list, or a link that is in no list. */
static inline void INIT_LIST_HEAD(struct list_head* head) {
  head->next = head;
  head->prev = head;
}

/* Links `link` in between two neighbours that are linked to each other. */
static inline void tavrin_fyaml_list_link(struct list_head* link,
                                          struct list_head* before,
                                          struct list_head* after) {
  link->prev = before;
  link->next = after;
  before->next = link;
  after->prev = link;
}

/* Puts `link` right after `at`: at the front when `at` is a list's head. */
static inline void list_add(struct list_head* link, struct list_head* at) {
  tavrin_fyaml_list_link(link, at, at->next);
}

/* Puts `link` right before `at`: at the back when `at` is a list's head. */
static inline void list_add_tail(struct list_head* link, struct list_head* at) {
  tavrin_fyaml_list_link(link, at->prev, at);
}

/* Takes `link` out of its list; it is left linked to itself, in no list. */
static inline void list_del(struct list_head* link) {
  link->prev->next = link->next;
  link->next->prev = link->prev;
  INIT_LIST_HEAD(link);
}

static inline int list_empty(const struct list_head* head) {
  return head->next == head;
}

/* Exactly one entry. */
static inline int list_is_singular(const struct list_head* head) {
  return head->next != head && head->next == head->prev;
}

/* Moves every entry of the list `from`, in its order, to right after `at`
   (the front of the other list when `at` is its head); `from` is then
   empty. */
static inline void list_splice(struct list_head* from, struct list_head* at) {
  struct list_head* first = from->next;
  struct list_head* last = from->prev;
  struct list_head* after = at->next;

  if (first == from) {
    return;
  }
  first->prev = at;
  at->next = first;
  last->next = after;
  after->prev = last;
  INIT_LIST_HEAD(from);
}

#endif
