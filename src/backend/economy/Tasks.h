/*
 * Lists a player's tasks and rewards, and registers the task endpoints.
 */
#pragma once

#include "backend/api/Api.h"

namespace backend {

protocol::TaskResponse TasksOf(Call& call);

void AddTaskEndpoints(Api& api);

} // namespace backend
