#include "querytool/ui/query_tool_rules.h"

namespace QueryToolRules {

CommandStates<QueryToolCommand> commandStates(const QueryToolState &state)
{
    CommandStates<QueryToolCommand> states;
    states.enable({QueryToolCommand::DeleteMonthly, QueryToolCommand::DeleteAnnual, QueryToolCommand::Exit});
    states.enable(QueryToolCommand::Execute, state.hasStatement);
    states.enable({QueryToolCommand::FieldNames, QueryToolCommand::DropTemplate}, state.tableChosen);
    states.enable(QueryToolCommand::TableNames, state.hasTables);
    states.enable({QueryToolCommand::CopyResult, QueryToolCommand::SaveResult}, state.hasResult);
    return states;
}

} // namespace QueryToolRules
